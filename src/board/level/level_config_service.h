#pragma once

#include <functional>

namespace quillo {

/// Builds the board of the loaded level when a match scene starts.
class ILevelConfigService {
public:
    virtual ~ILevelConfigService() = default;

    /// Starts the level a moment from now: the player's moves, the goals, the board and the hand boosters.
    virtual void request() = 0;
    /// Sets, or with an empty function clears, what is called at the end. When `built` is false there is no board, and
    /// the reason has been logged.
    virtual void onComplete(std::function<void(bool built)> onCompleteAction) = 0;
};

}  // namespace quillo
