#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace quillo::engine {

class Graphic;

/// What stays the same when a node changes its parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive nodes.
enum class Search { Active, All };

/// A place in a scene: a transform, a rectangle, components and children. Children are drawn in order.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;

    // Activity and drawing

    /// Rises whenever any node gains or loses a child or a component, is switched on or off, moves among its
    /// siblings or is doomed: what was found by walking the tree stands while it stays the same.
    static std::uint64_t treeVersion() { return treeVersion_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return active_; }
    void setActive(bool active);
    /// Multiplies the opacity of everything at and below this node.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    /// With an order, this subtree is drawn after everything of a lower one. The scene's own is 0.
    std::optional<int> sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(std::optional<int> order);
    /// Trims what this node and everything below it draw to a rectangle in its parent's units, or to a union of
    /// rectangles that do not overlap (each shape is listed once for each of them). The trimming is done on the shapes
    /// themselves, so unlike a clipping image it does not part them from their batches. No parts is no cut.
    bool hasCut() const { return !cut_.empty(); }
    std::span<const Rect> cut() const { return cut_; }
    void setCut(std::optional<Rect> cut);
    void setCutParts(std::span<const Rect> parts);
    /// For a subtree that seldom changes, such as a room behind its markers: the window keeps what it draws in a
    /// picture of the screen's size, drawn first, and draws into that only where something in it changes. A shape
    /// stays out of the picture if something that is not cached lies under it, and so does a node below with a sorting
    /// order of its own.
    bool cached() const { return cached_; }
    void setCached(bool cached);

    // The tree

    /// None only for a scene's root.
    Node* parent() const { return parent_; }
    /// Becomes the last child of `parent`, or of the scene's root for none. Nothing happens if that is the parent now.
    void setParent(Node* parent, Keep keep = Keep::World);
    Node& createChild(std::string name);
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveFirst() { setSiblingIndex(0); }
    void moveLast();
    /// The direct child of that name; "A/B" goes further down.
    Node* find(std::string_view path) const;
    /// The nearest node of that name at any depth below, active or not.
    Node* findBelow(std::string_view name) const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    /// The names from the root down, joined by "/".
    std::string path() const;

    /// Destroys the node and all below it at the end of the frame.
    void destroy();
    bool isBeingDestroyed() const;
    /// Moves the node out of the scene, so that it survives scene loads. It is drawn after the scene.
    void keepAcrossScenes();

    // The transform. Local values are in the parent's units; rotations are degrees anticlockwise.

    Vec2 localPosition() const { return anchorPoint() + anchoredPosition_; }
    void setLocalPosition(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    Vec2 localScale() const { return scale_; }
    void setLocalScale(Vec2 scale);
    void setLocalScale(float scale) { setLocalScale(Vec2(scale)); }
    float localRotation() const { return rotation_; }
    void setLocalRotation(float degrees);

    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    float worldRotation() const;
    void setWorldRotation(float degrees);
    Vec2 worldScale() const;
    const Affine& worldTransform() const {
        if (stale_) refreshTransform();
        return world_;
    }
    Vec2 toWorld(Vec2 localPoint) const { return worldTransform().point(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().point(worldPoint); }

    // The rectangle. Anchors are fractions of the parent's rectangle; the pivot is the node's own origin.

    Vec2 size() const;
    void setSize(Vec2 size);
    /// In the node's own units.
    Rect rect() const;
    Vec2 pivot() const { return pivot_; }
    Rect anchors() const { return anchors_; }
    /// The pivot's offset from its anchor.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);

    // Components. T may be a base class or an interface.

    /// Adds a component, which is created and enabled at once.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& add(std::unique_ptr<Component> component);

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The first here or below, depth first.
    template <class T>
    T* getInChildren(Search search = Search::Active) const {
        if (T* found = get<T>()) return found;
        for (const auto& child : children_) {
            if (search == Search::Active && !child->activeSelf_) continue;
            if (T* found = child->getInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    /// All here and below, depth first.
    template <class T>
    std::vector<T*> getAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        collect(search, found);
        return found;
    }
    /// The nearest here or above.
    template <class T>
    T* getInParents() const {
        T* found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Graphic;
    friend class Painter;
    friend class Stage;
    friend class TemplateBuilder;

    template <class T>
    void collect(Search search, std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (search == Search::All || child->activeSelf_) child->collect(search, found);
        }
    }

    Component& attach(std::unique_ptr<Component> component);
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;
    void moved();
    void markStale();
    void refreshTransform() const;
    void refreshActive();
    void markActive(std::vector<Handle<Component>>& affected);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;

    Vec2 anchoredPosition_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    Vec2 extraSize_{0};  // beyond the span of the anchors
    Vec2 pivot_{0.5f};
    Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
    float opacity_ = 1;
    std::optional<int> sortingOrder_;
    std::vector<Rect> cut_;

    static inline std::uint64_t treeVersion_ = 0;

    mutable Affine world_;
    mutable bool stale_ = true;  // if set, it is set on every node below too
    bool activeSelf_ = true;
    bool active_ = true;
    bool cached_ = false;
    bool doomed_ = false;
};

}  // namespace quillo::engine
