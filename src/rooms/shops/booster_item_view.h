#pragma once

#include "core/booster_type.h"
#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class Label;
}

class BoosterPurchaseCommand;

/// One offer of a booster shop. It sells the kind that its shop was shown for.
class BoosterItemView final : public engine::View {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    void SetBoosterType(BoosterType type) { boosterType = type; }
    void SetAmount(int value);
    void SetGemAmount(int value);
    void OnItemSelected();

private:
    void onStart() override;

    BoosterPurchaseCommand* boosterPurchaseCommand = nullptr;
    engine::Handle<engine::Label> txtBoosterAmount;
    engine::Handle<engine::Label> txtGemAmount;
    BoosterType boosterType = BoosterType::NONE;
    int amount = 0;
    int gemAmount = 0;
};

}  // namespace quillo
