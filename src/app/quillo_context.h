#pragma once

#include "engine/inject/context.h"

namespace quillo {

struct ElementClass;

/// The base of the room's and the match's contexts. The first one of a run owns the player and the shared services,
/// and every later one attaches to it, so that they survive scene loads. An override calls its base first.
class QuilloContext : public engine::Context {
protected:
    void addCoreComponents() override;
    void mapBindings() override;
    void Launch() override;

    /// Called by mapBindings for each element kind that has a class, in every context. In the first one it binds
    /// IElement, named by the kind and cross-context, to a new element of the class for each request; the element
    /// belongs to the Board of the context that asks. Elsewhere the first context's binding is seen.
    virtual void bindElement(const ElementClass& elementClass);
};

/// Binds, cross-context, the player with its subjects and the services that every scene needs.
void bindPlayerAndServices(engine::Container& container);

}  // namespace quillo
