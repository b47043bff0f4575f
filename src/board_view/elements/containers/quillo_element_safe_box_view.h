#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

/// A safe. One hit opens its door; the next takes out a ring and shuts it.
class QuilloElementSafeBoxView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void onChanged(const ElementData& data) override;

private:
    void launchRing(const GivenUnit& given);

    engine::Handle<engine::Node> LaunchPad;
    engine::TemplateRef psHit;
};

}  // namespace quillo
