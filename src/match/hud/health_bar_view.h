#pragma once

#include <string_view>

#include "engine/inject/view.h"
#include "match/hud/eased_count.h"

namespace quillo {

namespace engine {
class Label;
}

/// A percentage bar whose fill slides out to the left. Template fields: `gFill`, `text`.
class HealthBarView final : public engine::View {
public:
    void describe(engine::Fields& fields) override;

    void SetTargetValue(int value) { percent.runTo(value); }
    void SetValue(float newValue);
    void setText(std::string_view value);

private:
    static constexpr int kFull = 100;

    void onUpdate() override;

    engine::Handle<engine::Node> gFill;
    engine::Handle<engine::Label> text;
    EasedCount percent{kFull};
};

}  // namespace quillo
