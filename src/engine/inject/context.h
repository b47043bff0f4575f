#pragma once

#include "engine/inject/container.h"
#include "engine/inject/view.h"

namespace quillo::engine {

/// A scene's container and the steps that set it up. `ContextView` is bound to the scene's root.
class Context : public std::enable_shared_from_this<Context> {
public:
    virtual ~Context() = default;

    Container container;

    /// None once its scene is gone.
    ContextView* contextView() const { return contextView_; }

    /// The context that new ones attach to. A new context becomes the first if the first one's scene is gone.
    static std::shared_ptr<Context> firstContext();
    static void setFirstContext(const std::shared_ptr<Context>& context);
    bool isFirst() const { return firstContext().get() == this; }

protected:
    // These three run in order before any component of the scene is created.
    virtual void addCoreComponents() {}
    virtual void mapBindings() {}
    virtual void postBindings() {}
    /// Runs once every component of the scene is created.
    virtual void Launch() {}

private:
    friend class ContextView;
    void start(ContextView& view);

    Handle<ContextView> contextView_;
};

}  // namespace quillo::engine
