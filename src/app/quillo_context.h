#pragma once

#include "engine/inject/context.h"

namespace quillo {

/// The base of the room's and the match's contexts. The first one of a run owns the player and the shared services,
/// and every later one attaches to it, so that they survive scene loads. An override calls its base first.
class QuilloContext : public engine::Context {
protected:
    void addCoreComponents() override;
    void mapBindings() override;
    void Launch() override;
};

/// Binds, cross-context, the player with its subjects and the services that every scene needs.
void bindPlayerAndServices(engine::Container& container);

}  // namespace quillo
