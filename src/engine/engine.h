#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "engine/base/run.h"

namespace quillo::engine {

/// Owns the run and steps it frame by frame. One is alive at a time. It draws nothing by itself: see Window.
///
/// A frame is: `frameBegan`, input, starts and updates, timers and routines, `animating`, late updates and layout,
/// routines that wait for the end of the frame, destruction, scene changes, `frameEnded`.
class Engine {
public:
    /// A resource is taken from the first of the folders that has it.
    Engine(std::vector<std::string> resourceFolders, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    void step(float seconds);
    /// Destroys the scenes and all per-run state, while whatever they call on their way out still exists.
    void shutDown();

    Event<> frameBegan;
    Event<> animating;
    Event<> frameEnded;
    /// The window lost (false) or regained (true) the player's attention.
    Event<bool> focusChanged;

    int targetFrameRate = 60;
    /// Set to close the game after this frame.
    bool quitRequested = false;

private:
    friend double time();
    friend float deltaTime();
    friend std::int64_t frameCount();
    friend Random& random();
    friend Random& presentationRandom();
    friend void detail::keepForRun(std::shared_ptr<void> value, void** slot);

    struct RunValue {
        std::shared_ptr<void> value;
        void** slot;
    };

    Random random_;
    Random presentationRandom_;
    double time_ = 0;
    float deltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    std::vector<RunValue> runValues_;
};

/// The folder that the build fills, found from the running program's own place: it holds resources/ and content/.
std::string buildFolder();

}  // namespace quillo::engine
