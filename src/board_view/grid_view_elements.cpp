/*
 * Keeps the link between the rules' tokens and the views on the board, and runs a view's life from
 * pool to pool. CreateElement takes an instance, initialises it and builds what it holds;
 * DeleteElement takes it out of use at once but gives it back later. The map from token to view is
 * shared state that the lookups read, and completion reports go from here to the response command.
 */
#include "board_view/grid_view.h"
#include "engine/base/log.h"
#include "match/turns/element_response_command.h"

namespace quillo {

// An invalid token is not stored, so views that stand for no element cannot be found by lookup. A
// second view for the same token takes over the entry.
void GridView::setElement(ElementViewAbstract& view, Token token) {
    if (token.isValid()) elementByTokenMap[token] = &view;
}

ElementViewAbstract* GridView::GetElementView(Token token) const {
    const auto found = elementByTokenMap.find(token);
    return found == elementByTokenMap.end() ? nullptr : found->second.get();
}

engine::Node* GridView::getElement(Token token) const {
    const ElementViewAbstract* view = GetElementView(token);
    return view ? &view->node() : nullptr;
}

std::optional<Vec2> GridView::GetElementPosition(Token token) const {
    const engine::Node* element = getElement(token);
    return element ? std::optional(element->worldPosition()) : std::nullopt;
}

ElementViewAbstract* GridView::expectView(Token token, std::string_view operation) const {
    ElementViewAbstract* view = GetElementView(token);
    if (!view) engine::log::warning("[GridView] {}: element {} has no view", operation, token.Value());
    return view;
}

// For operations that have nothing to do without a view: the token is completed here, so the
// caller can simply return.
ElementViewAbstract* GridView::viewOrReport(Token token, std::string_view operation) {
    ElementViewAbstract* view = expectView(token, operation);
    if (!view) SetElementActionComplete(token);
    return view;
}

ElementViewAbstract* GridView::GetElementInstance(ElementType type, engine::Node& parent) {
    ElementViewAbstract* view = elementPool.getInstance(type, parent);
    if (!view) {
        engine::log::warning("[GridView] there is no view for {}", toString(type));
        return nullptr;
    }
    view->gridView = this;
    // A pooled view still carries the state of its last use. If deleted stayed true, DeleteElement
    // would return early and the view would never get back to the pool.
    view->token.invalidate();
    view->holder = CellHolder::Undefined;
    view->deleted = view->leaving = false;
    return view;
}

ElementViewAbstract* GridView::CreateElement(const ElementData& data, std::optional<Vec2> position) {
    ElementViewAbstract* view = CreateElement(data, getElementLayer(data.layer));
    if (view) SetElementPosition(*view, position.value_or(convertToPosition(data.rc)));
    return view;
}

// Returns null without a warning for an invalid token, which is how an empty child slot ends the
// recursion.
ElementViewAbstract* GridView::CreateElement(const ElementData& data, engine::Node& parent) {
    ElementViewAbstract* view = data.token.isValid() ? GetElementInstance(data.type, parent) : nullptr;
    if (!view) return nullptr;
    view->init(data);
    ElementData held = data.child;
    // Shifts the nesting up one level. For A holding B holding C, held becomes B with C as its
    // child, and the call for B then builds C inside it.
    held.child = data.grandchild;
    if (ElementViewAbstract* child = view->CanHoldChild() ? EnsureElement(held, view->node()) : nullptr) {
        view->HoldChild(*child);
        child->holder = CellHolder::Undefined;
    }
    return view;
}

// Reuses the view if the token already has one, so that a held element is not shown twice.
ElementViewAbstract* GridView::EnsureElement(const ElementData& data, engine::Node& parent) {
    ElementViewAbstract* view = GetElementView(data.token);
    if (!view) return CreateElement(data, parent);
    view->node().setParent(&parent, engine::Keep::Local);
    view->node().setLocalPosition({0, 0});
    return view;
}

void GridView::SetElementPosition(ElementViewAbstract& view, Vec2 position) {
    // The parent has to be set first: keeping the local transform under a new parent can move the
    // node in the world, which would undo a world position set earlier.
    view.node().setParent(&getElementLayer(view.holder.layer), engine::Keep::Local);
    view.node().setWorldPosition(position);
    view.node().moveFirst();
}

// Repeated calls for the same view do nothing.
void GridView::DeleteElement(ElementViewAbstract* view) {
    if (!view || std::exchange(view->deleted, true)) return;
    view->markLeaving();
    // Another view may have taken over the token by now, and its entry must stay.
    if (GetElementView(view->token) == view) elementByTokenMap.erase(view->token);
    if (touchedElementView == view) touchedElementView = nullptr;
    tween::kill(view->node());
    // Tweens can be bound to the node or to the view, so both are killed.
    tween::kill(*view);
    view->node().setActive(false);

    // Not at once: whoever has deleted the view may still be using it.
    tween::sequence(*this).onComplete(engine::guarded(*view, [this, view] {
        // An element that it held is still the rules' to remove, and must not go into the pool with it.
        for (ElementViewAbstract* held : view->node().getAllInChildren<ElementViewAbstract>(engine::Search::All)) {
            if (GetElementView(held->token) == held) held->node().setParent(&GetTopLayer());
        }
        if (!elementPool.returnInstance(*view)) view->node().destroy();
    }));
}

void GridView::CompleteElementRemove(ElementViewAbstract* view) {
    if (!view) return;
    // The token can still be read after the deletion, because the view goes back to the pool
    // later.
    DeleteElement(view);
    SetElementActionComplete(view->token);
}

void GridView::SetElementActionComplete(Token token) {
    // Ignoring invalid tokens lets callers pass optional ones, such as a second flyer that does
    // not exist.
    if (token.isValid()) elementResponseCommand->SetElementActionComplete(token);
}

void GridView::report(std::span<const Token> tokens) {
    for (const Token token : tokens) SetElementActionComplete(token);
}

}  // namespace quillo
