#pragma once

namespace quillo {

namespace engine {
class Injector;
}

class AddMovesCommand;
class LevelReplayCommand;
class LevelReplayRequestCommand;
class RoomSceneLoader;
struct GoalDescriptor;

/// What the screens of a level may ask of the game.
class ModelInterface {
public:
    void inject(engine::Injector& in);

    /// Buys extra moves for gems, or opens the gem shop.
    void addMoves();
    /// Grants the extra moves that an advert has paid for.
    void addMovesForAD();
    void replayLevel();
    /// Lets the level-failed screen replay if a life is left; else opens the life shop.
    void requestLevelReplay();
    /// Leaves the level for the room.
    void rollbackLevel();
    /// Whether the level still wants more of this.
    bool elementNeedsToFlyToGoal(const GoalDescriptor& descriptor) const;

private:
    LevelReplayRequestCommand* levelReplayRequestCommand = nullptr;
    LevelReplayCommand* levelReplayCommand = nullptr;
    AddMovesCommand* addMovesCommand = nullptr;
    RoomSceneLoader* roomSceneLoader = nullptr;
};

}  // namespace quillo
