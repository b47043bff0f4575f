#pragma once

#include "app/quillo_context.h"

namespace quillo {

/// The match scene's context: the rules of a level, joined to the scene's views and popups. It plays the level that was
/// loaded before the scene or, as the first scene of a run, the one that was played last.
class MatchGameContext final : public QuilloContext {
private:
    void mapBindings() override;
    void Launch() override;
};

}  // namespace quillo
