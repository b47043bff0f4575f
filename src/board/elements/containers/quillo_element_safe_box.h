#pragma once

#include "board/elements/containers/given_unit.h"
#include "board/elements/element_staged_abstract.h"

namespace quillo {

/// What a safe box gives. It never stands in a cell.
class QuilloElementSafeBoxRing final : public ElementAbstract {
public:
    explicit QuilloElementSafeBoxRing(Board& owner) : ElementAbstract(owner, ElementType::SAFEBOX_RING) {}

private:
    bool canClear() const override { return false; }
};

/// Opens at one hit; at the next it gives a ring and closes.
class QuilloElementSafeBox final : public ElementStagedAbstract {
public:
    static constexpr int OPEN = 0;
    static constexpr int CLOSE = 1;

    explicit QuilloElementSafeBox(Board& owner) : ElementStagedAbstract(owner, ElementType::SAFEBOX, CLOSE) {}

private:
    void discharge(ElementData& change) override;
};

}  // namespace quillo
