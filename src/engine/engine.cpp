/*
 * Steps the one running engine through its frames and holds its clock, random generators and
 * per-run values. Free functions such as time() and random() reach that state through theEngine,
 * which the constructor sets and the destructor clears. perRun hands new values to keepForRun, and
 * shutDown destroys them in reverse order after the scenes and routines.
 */
#include "engine/engine.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/memory.h"
#include "engine/input/input.h"
#include "engine/resources/registry.h"
#include "engine/resources/resources.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/stage.h"

namespace quillo::engine {
namespace {

Engine* theEngine = nullptr;

/// Parts the presentation's numbers from the game's, though both come from the run's seed.
constexpr std::uint64_t kPresentationSalt = 0x5be0cd19137e2179;

// perRun builds its value without arguments, so the pointer is wrapped here and the constructor of
// Engine fills it.
struct BuiltInResources {
    std::shared_ptr<Resources> resources;
};

}  // namespace

Engine::Engine(std::vector<std::string> resourceFolders, std::uint64_t seed)
    : random_(seed), presentationRandom_(seed ^ kPresentationSalt) {
    if (theEngine) throw std::logic_error("only one engine can run at a time");
    // Must come before the perRun calls below, which store their values through Engine::current().
    theEngine = this;
    shareAllocatorPools();
    perRun<BuiltInResources>().resources = std::make_shared<Resources>(Resources::folders(std::move(resourceFolders)));
    registerEngineComponents(perRun<ComponentRegistry>());
}

Engine::~Engine() {
    shutDown();
    theEngine = nullptr;
}

Engine& Engine::current() {
    if (!theEngine) throw std::logic_error("no engine is running");
    return *theEngine;
}

void Engine::step(float seconds) {
    deltaTime_ = seconds;
    time_ += seconds;
    ++frameCount_;

    Stage& scenes = stage();
    Scheduler& routines = perRun<Scheduler>();
    frameBegan();
    input().beginFrame();
    scenes.update();
    routines.resumeDue();
    animating();
    scenes.lateUpdate();
    routines.resumeAtEndOfFrame();
    scenes.destroyDoomed();
    scenes.changeScene();
    frameEnded();
}

void Engine::shutDown() {
    stage().clear(stage().root());
    stage().clear(stage().persistentRoot());
    perRun<Scheduler>().stopAll();
    while (!runValues_.empty()) {
        // Taken off the list before it is destroyed, so that a value first made by its destructor
        // can be appended and is then destroyed by this same loop.
        RunValue last = std::move(runValues_.back());
        runValues_.pop_back();
        // The slot is still set here, so a destructor that reaches its own value through perRun
        // does not make another.
        last.value.reset();
        *last.slot = nullptr;
    }
}

double time() {
    return Engine::current().time_;
}

float deltaTime() {
    return Engine::current().deltaTime_;
}

std::int64_t frameCount() {
    return Engine::current().frameCount_;
}

Random& random() {
    return Engine::current().random_;
}

Random& presentationRandom() {
    return Engine::current().presentationRandom_;
}

// A value arrives here once its constructor has finished, so values first made by that constructor
// stand earlier in the list and outlive it.
void detail::keepForRun(std::shared_ptr<void> value, void** slot) {
    void* object = value.get();
    Engine::current().runValues_.push_back({std::move(value), slot});
    *slot = object;
}

Resources& resources() {
    return *perRun<BuiltInResources>().resources;
}

std::string buildFolder() {
    // Programs lie in build/<preset>/bin/.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
}

}  // namespace quillo::engine
