/*
 * Injects views as they are attached, each from a context's container. A ContextView must start
 * its context before it is injected itself, since starting is what fills the container.
 */
#include "engine/inject/view.h"

#include <stdexcept>

#include "engine/base/text.h"
#include "engine/inject/context.h"
#include "engine/resources/fields.h"
#include "engine/resources/registry.h"
#include "engine/scene/stage.h"

namespace quillo::engine {

void View::onAttach() {
    const ContextView* root = node().getInParents<ContextView>();
    if (!root) root = stage().find<ContextView>(Search::All);
    // Without a context, a view that asks for nothing still works.
    Container none;
    Injector injector(root && root->context_ ? root->context_->container : none);
    try {
        inject(injector);
    } catch (const std::logic_error& error) {
        // Adds the view's type and node path, which the container's message cannot know.
        throw std::logic_error(std::string(error.what()) + ", for " + typeName(typeid(*this)) + " on " + node().path());
    }
}

ContextView::~ContextView() {
    // The context may outlive this view through other owners, while its container was given a
    // reference to the view.
    if (context_) context_->container.clearLocal();
}

void ContextView::describe(Fields& fields) {
    if (const auto name = fields.take("context", !context_)) {
        context_ = perRun<ContextRegistry>().make(name->as<std::string>());
        if (!context_) name->fail("unknown context");
    }
}

void ContextView::onAttach() {
    context_->start(*this);
    View::onAttach();
}

void ContextView::onTreeReady() {
    context_->Launch();
}

}  // namespace quillo::engine
