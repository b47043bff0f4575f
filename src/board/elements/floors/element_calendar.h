#pragma once

#include "board/elements/element_abstract.h"

namespace quillo {

/// Lies under four cells and is collected at the end of a turn once no bush or stone stands on any of them.
class ElementCalendar final : public ElementAbstract {
public:
    explicit ElementCalendar(Board& owner) : ElementAbstract(owner, ElementType::CALENDAR) {}

    ElementSize Size() const override { return ElementSize::Double; }
    ElementLayer LayerDefault() const override { return ElementLayer::SUBSTATE; }

private:
    bool onHit(const HitSender&) override { return false; }
    bool canClear() const override;
    bool CheckAboveCellOnClear(CellRC rc) const;
};

}  // namespace quillo
