#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "bot/bot.h"
#include "engine/base/geometry.h"

namespace quillo {

namespace engine {
class Window;
}

/// A command could not be carried out.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game on a virtual clock, as fast as the machine allows. All input goes the way a player's does.
/// Operations throw DriverError when they cannot be done.
class Driver {
public:
    struct Options {
        Game::Options game;
        platform::Instant now = platform::VirtualClock::kDefaultStart;
        Vec2 windowSize{1280, 720};
    };

    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(const Options& options);
    ~Driver();

    /// Loads a scene as the run's first.
    void start(const std::string& scene = Game::kSplashScene);
    void frames(int count = 1);
    void wait(double seconds);
    /// Runs frames until `busy` says nothing.
    void settle();
    /// What the player would still be waiting for, or empty.
    std::string busy() const;
    void finishRequests();

    /// The topmost button with that name, handler or text.
    void tap(const std::string& target);
    // Points are window pixels.
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void type(const std::string& text);
    void key(const std::string& name);
    /// Gives the window another size in pixels, as a player who drags its border does, and runs the frame that follows.
    void resize(Vec2 size);

    // The board: driver_match.cpp.
    /// Loads a level as the run's first scene.
    void startMatch(int level);
    void swap(CellRC from, CellRC to);
    void touch(CellRC cell);
    /// The bot plays until the level ends, or for so many turns, and settles. It follows a tutorial if one shows. Gives
    /// the number of turns played.
    int play(bot::Strategy strategy = bot::Strategy::Greedy, int turns = std::numeric_limits<int>::max());

    /// An offscreen window, opened on first use.
    engine::Window& window();

    platform::VirtualClock clock;
    /// The links that the game has asked to open; the driver opens none.
    std::vector<std::string> openedLinks;

private:
    Game game;
    std::unique_ptr<engine::Window> offscreen;
    bool started = false;
};

}  // namespace quillo
