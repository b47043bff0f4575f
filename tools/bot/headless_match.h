#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bot/bot.h"
#include "bot/headless_view.h"
#include "engine/inject/container.h"
#include "match/level/game_over_command.h"

namespace quillo {
namespace engine {
class Node;
}  // namespace engine
class Board;
class GridCompleteCommand;
class LevelSetupCommand;
class Player;
}  // namespace quillo

namespace quillo::bot {

/// An engine and a platform for headless matches. It touches neither disk nor network and starts no thread, so a
/// process may fork before or after making it. One is alive at a time, and not beside another engine.
class HeadlessRun {
public:
    HeadlessRun();
    ~HeadlessRun();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Who plays a headless match, and with what.
struct MatchSettings {
    std::uint64_t seed = 1;
    /// Decides the tutorial and which hand boosters are offered; not the board.
    int levelNumber = 1000;
    bool isLevelTester = false;
    /// The player owns one of each, and has chosen it.
    std::vector<BoosterType> preLevelBoosters;
    /// The stock of each kind.
    int handBoosters = 0;
    /// See HeadlessView::makeErratic.
    bool erraticViews = false;
    /// Makes the view; for tests that need to see more of what it is told. Null for a plain HeadlessView.
    std::unique_ptr<HeadlessView> (*makeView)() = nullptr;
    /// Takes a level of one colour, which the game refuses; for tests that rig the colours.
    bool oneColourAllowed = false;
};

/// One level, played by a new player under the real rules and a HeadlessView. It needs a HeadlessRun, which serves any
/// number of matches, one at a time. The same level, settings and turns give the same game.
class HeadlessMatch {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Takes the text of a level file, and throws LevelError if it is not valid. The level has not begun yet: settle
    /// it.
    explicit HeadlessMatch(std::string_view levelText, const MatchSettings& settings = {});
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;
    ~HeadlessMatch();

    void runFrame();
    void wait(float seconds);
    /// Runs frames until the board is at rest, or the level has ended. False if that takes two game minutes.
    bool settle();
    bool isAtRest() const;

    // Each begins a turn as the board view would, and gives whether the game accepted it.
    bool swap(CellRC from, CellRC to);
    bool tap(CellRC cell);
    bool begin(const Move& move) { return move.to ? swap(move.from, *move.to) : tap(move.from); }
    bool useHandBooster(BoosterType type, CellRC cell);

    /// Begins the turn that the tutorial asks for, or else the bot's. False when there is none or it is refused.
    bool beginTurn(Bot& bot);
    /// Plays until the level ends. Gives DEFAULT if it never does: it had no board, a turn stalled or none was
    /// accepted.
    GameResult play(Bot& bot);

    GameResult result() const { return gameOver->Result(); }
    Board& board() const { return *model; }
    Player& player() const { return *thePlayer; }
    HeadlessView& view() const { return *theView; }
    /// Anything else that the match scene binds.
    template <class Type>
    Type& get(engine::BindingName name = {}) const {
        return container->get<Type>(name);
    }

private:
    std::unique_ptr<HeadlessView> theView;
    engine::Node* root = nullptr;
    engine::Container* container = nullptr;
    Board* model = nullptr;
    Player* thePlayer = nullptr;
    GridCompleteCommand* cascade = nullptr;
    LevelSetupCommand* setup = nullptr;
    GameOverCommand* gameOver = nullptr;
};

}  // namespace quillo::bot
