/*
 * Runs particle systems through simulated time and checks their number, lifetime and path. Each
 * test builds an emitter from JSON, lets seconds pass, and then asks the system for its state or
 * measures what was drawn.
 */
#include "engine/particles/particle_system.h"
#include "support/engine/drawn_bounds.h"
#include "support/engine/engine_test.h"

namespace quillo {
namespace {

using engine::ParticleSystem;

class ParticlesTest : public EngineTest {
protected:
    // The fields follow a comma in the JSON, so at least one must be given, while the children may
    // be left out.
    ParticleSystem& emitter(const std::string& fields, const std::string& children = "") {
        return *build(R"({"ParticleSystem": {"sprite": "fx/glow", "size": 0.1, )" + fields + R"(}, "children": [)" +
                      children + "]}")
                    .get<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, EmitsItsBurstAndItsRateAndDiesOut) {
    const ParticleSystem& system = emitter(R"("delay": 0.5, "burst": 5, "rate": 10, "duration": 1, "lifetime": 2)");
    wait(0.4f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
    wait(1.6f);
    // Emission runs from 0.5 s to 1.5 s and gives 5 + 10 * 1 = 15. At 2 s the oldest particle is
    // 1.5 s old, so none has reached its lifetime of 2.
    EXPECT_EQ(system.particleCount(), 15);
    wait(system.duration() - 2);
    EXPECT_FALSE(system.isAlive());
    // The game's generator must still be at its first number for seed 1, so particles have to draw
    // from one of their own.
    EXPECT_EQ(engine::random().next(), engine::Random(1).next()) << "particles drew on the game's chance";
}

TEST_F(ParticlesTest, StopsGrowingAtTenThousand) {
    // The burst repeats a hundred times a second and nothing dies in the time tested, so without a
    // limit the count would near a million.
    const ParticleSystem& system = emitter(R"("loop": true, "burst": 10000, "duration": 0.01, "lifetime": 1e9)");
    wait(1);
    EXPECT_EQ(system.particleCount(), 10'000);
}

TEST_F(ParticlesTest, ControlsTheSystemsBelowIt) {
    ParticleSystem& system = emitter(R"("playOnEnable": false, "burst": 1, "lifetime": 0.1)", R"({"ParticleSystem":
        {"sprite": "fx/glow", "playOnEnable": false, "loop": true, "rate": 20, "lifetime": 0.5}})");
    frames();
    EXPECT_FALSE(system.isAlive());
    system.play();
    // After 5 s the parent's own particle, which lives 0.1 s, is long gone. What keeps the system
    // alive is the looping child, so play, stop and both questions must include it.
    wait(5);
    system.stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());
    // The child's last particle lives 0.5 s after the stop, so 0.55 s is just enough for it to
    // vanish.
    wait(0.55f);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticlesTest, FliesUnderGravityAndStaysBehindOnlyInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const ParticleSystem& system = emitter(fmt::format(
            R"("burst": 1, "lifetime": 2, "direction": 0, "spread": 0, "speed": 3, "gravity": 4, "worldSpace": {})",
            worldSpace));
        wait(1);
        system.node().setWorldPosition({1, 0});
        // After 1 s the particle has flown 3 across and fallen 4 / 2 = 2. Moving the node by 1
        // then carries a local particle along to 4 and leaves one in world space at 3.
        EXPECT_LT(engine::distance(drawnBounds().value().center(), {worldSpace ? 3 : 4, -2}), 0.01f);
        // The bounds cover all that is drawn, so this system must be hidden before the next one is
        // measured.
        system.node().setActive(false);
    }
}

}  // namespace
}  // namespace quillo
