#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace quillo::engine {

class Context;
class Injector;

/// A component that is injected before it is created: by the nearest context above it, or else by the scene's.
class View : public Component {
public:
    /// An override calls its base first.
    virtual void inject(Injector&) {}

private:
    friend class ContextView;
    void onAttach() override;
};

/// The root of a scene, on the top node of its template. It builds the context that its field `context` names, and is
/// injected by it.
class ContextView : public View {
public:
    ContextView() = default;
    /// For a scene that is built in code.
    explicit ContextView(std::shared_ptr<Context> context) : context_(std::move(context)) {}

    /// Takes the context's own bindings with it, even if the context is kept for those it shares.
    ~ContextView() override;

    Context& context() const { return *context_; }
    void describe(Fields& fields) override;

private:
    friend class View;
    void onAttach() override;
    void onTreeReady() override;

    std::shared_ptr<Context> context_;
};

}  // namespace quillo::engine
