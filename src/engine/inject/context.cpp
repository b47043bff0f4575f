/*
 * Joins a scene's container to that of the first context, or makes this context the first, then
 * binds the view and lets the subclass add its bindings.
 */
#include "engine/inject/context.h"

#include "engine/base/run.h"

namespace quillo::engine {
namespace {

struct FirstContext {
    std::shared_ptr<Context> context;
};

}  // namespace

std::shared_ptr<Context> Context::firstContext() {
    return perRun<FirstContext>().context;
}

void Context::setFirstContext(const std::shared_ptr<Context>& context) {
    perRun<FirstContext>().context = context;
}

void Context::start(ContextView& view) {
    contextView_ = &view;
    if (const auto first = firstContext(); first && first->contextView()) {
        container.attachTo(first->container);
    } else {
        setFirstContext(shared_from_this());
    }
    // Bound before the three steps below, so that they find the view in the container.
    container.bindInstance(view);
    addCoreComponents();
    mapBindings();
    postBindings();
}

}  // namespace quillo::engine
