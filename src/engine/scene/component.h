#pragma once

#include "engine/base/object.h"

namespace quillo::engine {

class Fields;
class Node;

/// A piece of behaviour or appearance on a node.
///
/// When a template is instantiated, every component gets its fields, then every view is injected, then every component
/// is created (parents first, active or not), then the active ones are enabled. Start comes before the first update.
class Component : public Object {
public:
    Node& node() const { return *node_; }
    /// Whether it is on a node yet: a component is made before it is added.
    bool isAttached() const { return node_ != nullptr; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active in the scene.
    bool isLive() const { return live_; }

    /// Declares the fields and handlers that templates may use. An override calls its base first.
    virtual void describe(Fields&) {}

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Everything that is destroyed in the same frame still exists during this call.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Stage;

    // Private, so that an override cannot call them: each takes a component that has no use for it off the list.
    virtual void onUpdate() { updates_ = false; }
    virtual void onLateUpdate() { updatesLate_ = false; }
    // Before any component of the new tree is created, and after all of them are.
    virtual void onAttach() {}
    virtual void onTreeReady() {}

    void refreshLive();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool destroyed_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool updates_ = true;
    bool updatesLate_ = true;
};

}  // namespace quillo::engine
