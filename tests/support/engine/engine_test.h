#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/resources/registry.h"
#include "engine/scene/stage.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temp_folder.h"

namespace quillo {

#ifdef QUILLO_SANITIZE
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

inline constexpr float kFrameSeconds = 1.0f / 60;

/// A running engine with the built resources, and a folder of the test's own in front of them.
class EngineTest : public testing::Test {
protected:
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) runner.step(kFrameSeconds);
    }
    void wait(float seconds) { frames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

    /// Instantiates a template given as text.
    engine::Node& build(const std::string& json, engine::Node* parent = nullptr);
    /// Presses and releases the pointer at a world point, over two frames.
    void tap(Vec2 worldPoint);

    template <class Component>
    void registerComponent(const std::string& name) {
        engine::perRun<engine::ComponentRegistry>().add<Component>(name);
    }

    LogRecorder logged;
    TempFolder files;
    engine::Engine runner{{files.path(), engine::buildFolder() + "/resources"}, 1};

private:
    int templateCount = 0;
};

}  // namespace quillo
