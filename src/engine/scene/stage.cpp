#include "engine/scene/stage.h"

#include "engine/base/memory.h"
#include "engine/resources/resources.h"

namespace quillo::engine {
namespace {

template <class Test>
Node* findActive(const Node& parent, const Test& test) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Node& child = parent.child(i);
        if (!child.activeSelf()) continue;
        if (Node* found = test(child) ? &child : findActive(child, test)) return found;
    }
    return nullptr;
}

template <class Test>
Node* findActive(const Stage& stage, const Test& test) {
    Node* found = findActive(stage.root(), test);
    return found ? found : findActive(stage.persistentRoot(), test);
}

}  // namespace

Stage::Stage() : root_(std::make_unique<Node>("")), persistentRoot_(std::make_unique<Node>("")) {}

Stage::~Stage() = default;

void Stage::loadScene(std::string name) {
    const bool changeBegins = !pending_;
    pending_ = PendingScene{std::move(name), pending_ ? pending_->askedInFrame : frameCount()};
    if (changeBegins) loadProgressed(0);
}

Node* Stage::findNode(std::string_view name) const {
    return findActive(*this, [name](const Node& node) { return node.name == name; });
}

Node* Stage::findTagged(std::string_view tag) const {
    return findActive(*this, [tag](const Node& node) { return node.tag == tag; });
}

void Stage::bringToLife(const std::vector<Component*>& components) {
    for (Component* component : components) component->onAttach();
    for (Component* component : components) {
        component->onCreate();
        component->created_ = true;
    }
    for (Component* component : components) component->refreshLive();
    for (Component* component : components) component->onTreeReady();
}

void Stage::list(Component& component) {
    if (!std::exchange(component.listed_, true)) running_.emplace_back(&component);
}

// The list grows while it is walked, so these go by index. Every start that is due comes before the first update.
void Stage::update() {
    std::size_t started = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        for (; started < running_.size(); ++started) {
            Component* component = running_[started];
            if (component && component->live_ && !std::exchange(component->started_, true)) component->onStart();
        }
        Component* component = running_[i];
        if (component && component->live_ && component->started_ && component->updates_) component->onUpdate();
    }
}

void Stage::lateUpdate() {
    // What was made during this frame starts before it is first drawn.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Component* component = running_[i];
        if (component && component->live_ && !std::exchange(component->started_, true)) component->onStart();
    }
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Component* component = running_[i];
        if (component && component->live_ && component->started_ && component->updatesLate_) component->onLateUpdate();
    }
    std::erase_if(running_, [](const Handle<Component>& component) {
        if (!component) return true;
        component->listed_ = component->live_ && (component->updates_ || component->updatesLate_);
        return !component->listed_;
    });
}

void Stage::destroyDoomed() {
    // Saying goodbye may doom more nodes. Nothing is freed until all have said it.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (!doomed_[i]) continue;
        for (Component* component : doomed_[i]->getAllInChildren<Component>(Search::All)) {
            if (std::exchange(component->destroyed_, true)) continue;
            component->refreshLive();
            if (component->created_) component->onDestroy();
        }
    }
    for (const auto& node : std::exchange(doomed_, {})) {
        if (!node) continue;
        for (Component* component : node->getAllInChildren<Component>(Search::All)) component->expire();
        node->detach();
    }
    // A change of scene lets go of them once the new scene stands, and keeps what that one uses too.
    if (std::exchange(releasesUnused_, false) && !pending_) releaseUnused();
}

void Stage::clear(Node& root) {
    while (root.childCount() > 0) {
        for (Node* node : root.children()) node->destroy();
        destroyDoomed();
    }
}

void Stage::releaseUnused() {
    carried_.clear();
    resources().releaseUnused();
}

void Stage::changeScene() {
    if (!pending_ || pending_->askedInFrame == frameCount()) return;
    replaceScene(std::exchange(pending_, std::nullopt)->name);
    // A scene that asks for another as it starts has begun a change of its own.
    if (!pending_) loadProgressed(1);
}

void Stage::replaceScene(const std::string& name) {
    // A scene that is missing leaves the old one in place.
    const TemplateRef scene = name.empty() ? nullptr : resources().loadTemplate("scenes/" + name);

    std::vector<std::shared_ptr<const void>> shown = resources().loadedAtlases();
    clear(*root_);
    if (const std::string old = std::exchange(sceneName_, {}); !old.empty()) sceneUnloaded(old);
    if (!scene) return;

    sceneName_ = name;
    instantiate(*scene);
    sceneLoaded(name);
    lateUpdate();
    carried_ = std::move(shown);
    resources().releaseUnused();
    // What the old scene freed lies scattered among what the new one holds, where the allocator would keep it.
    giveBackFreedMemory();
}

}  // namespace quillo::engine
