#pragma once

#include "board/element_kinds.h"
#include "board/elements/element.h"

namespace quillo {

class Board;
class MechanicElementAbstract;

/// The root of every element class: how an element turns active and passive, takes a hit, is cleared and leaves.
class ElementAbstract : public IElement {
public:
    /// Starts a new life under a new token. An override calls its base first.
    virtual void onInstantiated();

    ElementData toElementData() const override;
    bool SetCellHolder(CellHolder holder) override;
    void hit(const HitSender& sender) final;
    void clear(bool visible) override;
    void Discard() final;
    void OnRemoveComplete() override;
    void CompleteChange() override;
    void SetElementActive() final;
    void SetActionComplete() final;
    void SetContainer(IElement* container) final;
    void SetFlyerTarget(bool value) final;

protected:
    ElementAbstract(Board& owner, ElementType elementType) : IElement(elementType), board(owner) {}

    /// Gives whether the element takes the hit, and so sees to it that it turns passive. Here only boosters clear it.
    virtual bool onHit(const HitSender& sender);
    /// Whether a clear would take effect now.
    virtual bool canClear() const { return true; }
    virtual void OnActiveChanged() {}

    /// Whether a mechanic tracks it.
    bool isListed() const { return listedBy != nullptr; }
    /// Is cleared without a flight and leaves its cell to `content`, which may be null and turns active.
    void giveWayTo(IElement* content);

    Board& board;

private:
    friend class MechanicElementAbstract;

    MechanicElementAbstract* listedBy = nullptr;
    ElementAbstract* wrapped = nullptr;  ///< The piece whose container this is.
};

}  // namespace quillo
