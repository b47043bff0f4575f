/*
 * Takes an element from its pool through its time on the board and back again. A clear or a
 * discard only marks it as CLEARING, and it leaves when SetActionComplete next finds that mark:
 * off the grid, out of its activity, then to Grid::DeleteElement, which comes back through
 * OnRemoveComplete to the pool. The state, active and pooled flags in `life` guard this path, so
 * that calls which come in while others are still running don't clear or delete the element twice.
 */
#include "board/elements/element_abstract.h"

#include <utility>

#include "board/board.h"
#include "board/mechanics/mechanic_element_abstract.h"

namespace quillo {

void ElementAbstract::onInstantiated() {
    life = Life{.token = Token::create()};
}

ElementData ElementAbstract::toElementData() const {
    ElementData data;
    data.token = token();
    data.type = Type();
    data.size = Size();
    data.SetHolder(Holder());
    data.isSwappable = Layer() == ElementLayer::TOP && IsMovable();
    data.active = IsActive();
    data.hasBean = GetBean();
    if (life.container) data.child = life.container->toElementData();
    return data;
}

bool ElementAbstract::SetCellHolder(CellHolder holder) {
    if (holder.IsValid()) life.lastHolder = holder;
    life.holder = holder.IsValid() ? holder : CellHolder::Undefined;
    return holder.IsValid();
}

// The two links are kept as a pair: the old container forgets its piece before the new one is told
// of it. Null only unlinks.
void ElementAbstract::SetContainer(IElement* container) {
    if (life.container) static_cast<ElementAbstract*>(life.container)->wrapped = nullptr;
    life.container = container;
    if (!container) return;
    static_cast<ElementAbstract*>(container)->wrapped = this;
    board.grid.AddElement(container);
}

void ElementAbstract::SetFlyerTarget(bool value) {
    life.isFlyerTarget = value;
    if (value) board.grid.OnElementSetFlyerTarget();
}

void ElementAbstract::CompleteChange() {
    board.view->onElementChanged(toElementData());
}

void ElementAbstract::SetElementActive() {
    if (IsActive() || IsPooled()) return;
    life.isActive = true;
    board.grid.BeginActivity();
    OnActiveChanged();
}

void ElementAbstract::SetActionComplete() {
    if (IsPassive()) return;
    life.isActive = false;
    life.isReserved = false;
    // Reading the mark also resets it, so a nested call can't take the leaving branch again.
    const bool leaves = std::exchange(life.state, EState::NONE) == EState::CLEARING;
    // What its activity does on completion must not find it on the board.
    if (leaves) board.grid.RemoveElement(this);
    life.inactivated = board.grid.EndActivity(*this);
    if (leaves) {
        board.grid.DeleteElement(this);
    } else if (!IsPooled()) {
        OnActiveChanged();
    }
}

void ElementAbstract::hit(const HitSender& sender) {
    // One that is on its way out stays active until its view has reported.
    if (InState() || IsPooled()) return;
    if (sender.element == this || !onHit(sender)) SetActionComplete();
}

bool ElementAbstract::onHit(const HitSender& sender) {
    if (!sender.booster || !canClear()) return false;
    clear(true);
    return true;
}

void ElementAbstract::clear(bool visible) {
    if (InState() || IsPooled() || !canClear()) return;
    // Marked before anything else is struck, so a hit or clear that comes back here from the calls
    // below is ignored.
    life.state = EState::CLEARING;
    SetElementActive();
    board.routes.RemoveElementRoute(this);

    if (Layer() == ElementLayer::TOP) board.grid.HitCell({RC(), ElementLayer::SUBSTATE}, this, nullptr);
    if (IElement* container = GetContainer()) {
        container->SetElementActive();
        container->hit(this);
    }
    const std::optional<GoalData> goal = board.MeasureGoal(goalDescriptor(), !visible);
    if (GetBean() && board.beanCounter) board.beanCounter->CollectBean(*this);
    if (visible) board.view->ClearElement(token(), goal);
}

void ElementAbstract::giveWayTo(IElement* content) {
    // Kept now, because the content needs the cell after this element has been taken off the grid.
    const CellHolder holder = Holder();
    // Named with its class to pass by any override of clear.
    ElementAbstract::clear(false);
    board.grid.RemoveElement(this);
    if (!content) return;
    board.grid.setElement(content, holder);
    content->SetElementActive();
}

void ElementAbstract::Discard() {
    if (IsPooled()) return;
    // This doesn't activate the element, so one that is passive stays until it has been made
    // active and turns passive again.
    life.state = EState::CLEARING;
    board.routes.RemoveElementRoute(this);
    if (GetBean() && board.beanCounter) board.beanCounter->CollectBean(*this);
    if (IElement* container = GetContainer(); container && !container->InState()) {
        board.view->DeleteElement(container->token());
        board.grid.DeleteElement(container);
    }
}

void ElementAbstract::OnRemoveComplete() {
    // This and the state are set before SetActionComplete, which then neither deletes the element
    // a second time nor calls OnActiveChanged.
    life.isPooled = true;
    life.state = EState::NONE;
    SetActionComplete();
    if (HasActivity()) board.activities.Complete(*this);

    if (listedBy) listedBy->unlist(*this);
    if (wrapped) wrapped->SetContainer(nullptr);
    if (IElement* container = GetContainer()) {
        // Unlinked first, so that the container's own OnRemoveComplete finds no piece to unlink.
        SetContainer(nullptr);
        // A bubble that has popped leaves by itself, on its own report.
        if (!container->InState()) board.grid.DeleteElement(container);
    }
    board.creator.getElementPool(Type()).ReturnInstance(*this);
}

}  // namespace quillo
