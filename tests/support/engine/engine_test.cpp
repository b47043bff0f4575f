/*
 * Turns JSON text into live nodes and world points into pointer input, for tests on a running
 * engine.
 */
#include "support/engine/engine_test.h"

#include "engine/input/input.h"
#include "engine/resources/template.h"
#include "engine/scene/canvas.h"

namespace quillo {

engine::Node& EngineTest::build(const std::string& json, engine::Node* parent) {
    // The counter gives each template its own path, so no build overwrites an earlier one's file.
    const std::string path = "test-" + std::to_string(++templateCount);
    files.write(path + ".json", json);
    return engine::instantiate(path, parent);
}

void EngineTest::tap(Vec2 worldPoint) {
    const Vec2 point = engine::camera().toScreen(worldPoint);
    engine::input().press(point);
    engine::input().release(point);
    frames(2);
}

}  // namespace quillo
