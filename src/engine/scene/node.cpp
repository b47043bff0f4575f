/*
 * Keeps the tree of nodes, in which each parent owns its children, along with their activity,
 * layout and transforms. Positions and sizes are stored relative to the parent; a change to them
 * marks the subtree stale, and world transforms are rebuilt only when asked for. Activity is
 * instead pushed down at once, and then the affected components are told. Changes to the tree
 * raise a counter shared by all nodes, while visible changes on active nodes set a global flag.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/graphic.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    expire();
    // Children go first, while this node's components still exist; those then go from the last
    // added to the first.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void Node::setActive(bool active) {
    if (activeSelf_ != active) ++treeVersion_;
    activeSelf_ = active;
    refreshActive();
}

// All flags are set before any component hears of it, since one may change the tree.
void Node::refreshActive() {
    // Handles rather than pointers, since the hooks of one component may destroy another that is
    // still waiting in this list.
    std::vector<Handle<Component>> affected;
    markActive(affected);
    for (const auto& component : affected) {
        if (component) component->refreshLive();
    }
}

void Node::markActive(std::vector<Handle<Component>>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // If this node's state stays the same, so does everything below, and the walk can stop. A
    // child that is itself switched off stops it in the same way when its parent is switched on.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.emplace_back(component.get());
    for (const auto& child : children_) child->markActive(affected);
}

void Node::setOpacity(float opacity) {
    if (std::exchange(opacity_, opacity) != opacity && active_) detail::pictureChanged = true;
}

void Node::setCut(std::optional<Rect> cut) {
    setCutParts(cut ? std::span<const Rect>(&*cut, 1) : std::span<const Rect>());
}

void Node::setCutParts(std::span<const Rect> parts) {
    if (std::ranges::equal(cut_, parts)) return;
    cut_.assign(parts.begin(), parts.end());
    if (active_) detail::pictureChanged = true;
}

void Node::setCached(bool cached) {
    cached_ = cached;
}

void Node::setSortingOrder(std::optional<int> order) {
    if (std::exchange(sortingOrder_, order) != order && active_) detail::pictureChanged = true;
}

void Node::setParent(Node* parent, Keep keep) {
    if (!parent) parent = &stage().root();
    if (parent == parent_) return;
    // A root cannot be moved, and a node put below itself would cut its subtree off in a cycle.
    if (!parent_ || parent->isWithin(*this))
        throw std::logic_error("cannot move " + path() + " into " + parent->path());

    // All of this depends on the old parent, so it must be read before the node is detached.
    const Vec2 oldSize = size();
    const Vec2 position = keep == Keep::World ? worldPosition() : localPosition();
    const float rotation = worldRotation();
    const Vec2 scale = worldScale();
    parent->adopt(detach());
    if (keep == Keep::World) {
        setSize(oldSize);
        setWorldPosition(position);
        setWorldRotation(rotation);
        const Vec2 inherited = parent->worldScale();
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If the new parent is scaled
        // to zero on either axis, the local scale stays as it was, as nothing could be divided by
        // it.
        if (inherited.x != 0 && inherited.y != 0) setLocalScale(scale / inherited);
    } else if (anchors_.min == anchors_.max) {
        setLocalPosition(position);
    }
    refreshActive();
}

Node& Node::createChild(std::string name) {
    Node& child = adopt(std::make_unique<Node>(std::move(name)));
    // Copied before any component is added, so that one added under an inactive parent does not go
    // live.
    child.active_ = active_;
    return child;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    ++treeVersion_;
    child->parent_ = this;
    // Needed even if the node itself did not change: its world transform still comes from the old
    // place, and a fresh node below a stale one would be missed by markStale().
    child->moved();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    ++treeVersion_;
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    // Ownership is taken out before the erase, which would otherwise destroy the node. The index
    // was found first because it needs parent_.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy;
    copy.reserve(children_.size());
    for (const auto& child : children_) copy.push_back(child.get());
    return copy;
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    const auto from = parent_->children_.begin() + siblingIndex();
    const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
    ++treeVersion_;
    // Rotating keeps the others in order: moving A to index 2 in A B C D gives B C A D.
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    if (from != to && active_) detail::pictureChanged = true;
}

void Node::moveLast() {
    if (parent_) setSiblingIndex(parent_->childCount() - 1);
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // The first child of a matching name decides: for "A/B", a second child called A is not
        // tried if the first has no B.
        if (child->name == path.substr(0, slash)) {
            return slash == path.npos ? child.get() : child->find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::findBelow(std::string_view name) const {
    // The list grows while it is read, level by level, so the nearest match wins. It is walked by
    // index because growing may move its elements.
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Node* found = queue[i]->find(name)) return found;
        for (const auto& child : queue[i]->children_) queue.push_back(child.get());
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Node::path() const {
    // Stops below a nameless parent, so a root without a name adds no leading slash.
    return parent_ && !parent_->name.empty() ? parent_->path() + "/" + name : name;
}

void Node::destroy() {
    // The flag keeps a node from being queued twice; a root is ignored.
    if (!parent_ || doomed_) return;
    ++treeVersion_;
    doomed_ = true;
    stage().doomed_.emplace_back(this);
}

bool Node::isBeingDestroyed() const {
    return doomed_ || (parent_ && parent_->isBeingDestroyed());
}

void Node::keepAcrossScenes() {
    setParent(&stage().persistentRoot());
}

void Node::setLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) moved();
}

void Node::setLocalRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) moved();
}

void Node::setWorldPosition(Vec2 position) {
    if (!parent_) {
        setLocalPosition(position);
    } else if (parent_->worldTransform().invertible()) {
        setLocalPosition(parent_->toLocal(position));
    }
}

float Node::worldRotation() const {
    return rotation_ + (parent_ ? parent_->worldRotation() : 0);
}

void Node::setWorldRotation(float degrees) {
    setLocalRotation(degrees - (parent_ ? parent_->worldRotation() : 0));
}

Vec2 Node::worldScale() const {
    return parent_ ? scale_ * parent_->worldScale() : scale_;
}

Vec2 Node::size() const {
    // In a parent 200 wide, anchors from 0.25 to 0.75 span 100, and an extra of -10 makes the node
    // 90 wide. It therefore follows when the parent is resized.
    return extraSize_ + anchorSpan();
}

void Node::setSize(Vec2 size) {
    const Vec2 extra = size - anchorSpan();
    if (std::exchange(extraSize_, extra) != extra) moved();
}

Rect Node::rect() const {
    const Vec2 extent = size();
    return {-pivot_ * extent, (Vec2(1) - pivot_) * extent};
}

void Node::setAnchoredPosition(Vec2 position) {
    if (std::exchange(anchoredPosition_, position) != position) moved();
}

Vec2 Node::anchorPoint() const {
    if (!parent_) return Vec2(0);
    const Vec2 fraction = anchors_.at(pivot_) - parent_->pivot_;
    // An anchor on the left edge of a parent 200 wide with a centred pivot gives x = -100. A zero
    // fraction skips size(), which may have to climb through several stretched parents.
    return fraction == Vec2(0) ? fraction : fraction * parent_->size();
}

Vec2 Node::anchorSpan() const {
    return parent_ && anchors_.min != anchors_.max ? parent_->size() * anchors_.size() : Vec2(0);
}

void Node::moved() {
    if (active_) detail::pictureChanged = true;
    markStale();
}

void Node::markStale() {
    // Everything below a stale node is stale already, so repeated changes cost no further walk.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : children_) child->markStale();
}

void Node::refreshTransform() const {
    const Affine local = Affine::of(localPosition(), rotation_, scale_);
    // Asking the parent refreshes it first, all the way up, so a node never becomes fresh below a
    // stale one.
    world_ = parent_ ? parent_->worldTransform() * local : local;
    stale_ = false;
}

Component& Node::attach(std::unique_ptr<Component> component) {
    ++treeVersion_;
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

Component& Node::add(std::unique_ptr<Component> component) {
    // The node owns the component and is known to it before its life begins, so its hooks can
    // already use node().
    Component& added = attach(std::move(component));
    Stage::bringToLife({&added});
    return added;
}

}  // namespace quillo::engine
