#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "engine/scene/node.h"

namespace quillo::engine {

/// Holds the one loaded scene and the nodes that outlive it, and runs their components.
class Stage {
public:
    Stage();
    ~Stage();

    /// Replaces the scene by the template "scenes/<name>" at the end of the next frame. The old scene is destroyed
    /// before the new one is created. Asking again meanwhile changes which scene comes.
    void loadScene(std::string name);
    /// Leaves an empty scene with no name, at the end of the next frame.
    void unloadScene() { loadScene({}); }
    bool isLoading() const { return pending_.has_value(); }
    const std::string& sceneName() const { return sceneName_; }
    /// Both give the scene's name. Their listeners need an owner that outlives the scene.
    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    /// The share of a scene change that is done: 0 when the change is first asked for, 1 once the new scene stands
    /// and has started its own loading, or once the change has failed. Its listeners need an owner that outlives the
    /// scene.
    Event<float> loadProgressed;

    /// Lets go of the atlases that no sprite is in use of. A change of scene does so too, but keeps those that were
    /// loaded before it until this is called or the next change comes: the new scene often builds what shows them a
    /// few frames later, as a board does. Call it once the new scene stands, as the loading screen does when it goes.
    void releaseUnused();
    /// The same, once the nodes that are doomed now are gone: for a part of a scene that goes, such as a popup, with
    /// pictures of its own. Left to the change of scene if one is on its way.
    void releaseUnusedAfterDestroying() { releasesUnused_ = true; }

    /// Its children are the scene's top nodes, in world units.
    Node& root() const { return *root_; }
    /// Its children survive scene loads.
    Node& persistentRoot() const { return *persistentRoot_; }

    /// The first active node with that name or tag.
    Node* findNode(std::string_view name) const;
    Node* findTagged(std::string_view tag) const;
    template <class T>
    T* find(Search search = Search::Active) const {
        T* found = root_->getInChildren<T>(search);
        return found ? found : persistentRoot_->getInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> findAll(Search search = Search::Active) const {
        std::vector<T*> found = root_->getAllInChildren<T>(search);
        for (T* more : persistentRoot_->getAllInChildren<T>(search)) found.push_back(more);
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class TemplateBuilder;

    struct PendingScene {
        std::string name;
        std::int64_t askedInFrame;
    };

    static void bringToLife(const std::vector<Component*>& components);
    void list(Component& component);
    void update();
    void lateUpdate();
    void destroyDoomed();
    void changeScene();
    void replaceScene(const std::string& name);
    void clear(Node& root);

    std::unique_ptr<Node> root_;
    std::unique_ptr<Node> persistentRoot_;
    std::string sceneName_;
    std::optional<PendingScene> pending_;
    bool releasesUnused_ = false;
    /// What was loaded before the last change of scene.
    std::vector<std::shared_ptr<const void>> carried_;
    std::vector<Handle<Component>> running_;
    std::vector<Handle<Node>> doomed_;
};

inline Stage& stage() {
    return perRun<Stage>();
}

}  // namespace quillo::engine
