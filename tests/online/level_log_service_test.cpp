#include "online/level_log_service.h"

#include <sstream>

#include "board/grid.h"
#include "board/level/level_config.h"
#include "core/player/player.h"
#include "engine/base/text.h"
#include "support/game/game_test.h"
#include "support/game/test_level.h"
#include "support/platform/time_zone.h"

namespace quillo {
namespace {

using LevelLogServiceTest = GameTest;

struct Hammer final : IBoostable {
    BoosterType boosterType() const override { return BoosterType::HUMMER; }
    void activate(IElement*, std::optional<CellRC>) override {}
};

TEST_F(LevelLogServiceTest, WritesEachTurnOfTheLevelInPlay) {
    const TimeZone denver("America/Denver");
    files.write("Data/Levels/900.json", TestLevel{.board = ".1 .1 .2 / .3 .4 .1", .moves = 18}.json());
    files.write("Data/Levels/901.json", TestLevel{.board = ".5 .5 .2 .5"}.json());
    run("start match 900; settle");
    LevelLogService& service = bound<LevelLogService>();
    EXPECT_EQ(service.formatGridLayout(), " .1,.1,.2,NEW_LINE            .3,.4,.1");

    const auto stream = std::make_shared<std::ostringstream>();
    service.OutputStream = stream;
    driver().clock.set(platform::VirtualClock::kDefaultStart);
    const Hammer hammer;
    service.logHeadBoosterHit(&hammer, bound<Grid>().getElement({1, 0, ElementLayer::TOP}));
    service.logHeadBoosterHit(&hammer, nullptr);
    service.logBoosterActivationByTap(&hammer);
    run("swap 0 2 1 2");
    EXPECT_THAT(
        engine::split(stream->view(), '\n'),
        testing::ElementsAre(
            "", R"x([ 5:00:00] {"turn":0,"moves":18,"swap":"HUMMER > (2,1)","comment":"SIMPLE","level":900})x", "",
            R"([ 5:00:00] {"turn":0,"moves":18,"swap":"HUMMER","comment":"booster activated by tap","level":900})", "",
            R"x([ 5:00:00] {"turn":1,"moves":18,"swap":"(2,3) <> (1,3)","comment":"SIMPLE <> SIMPLE","level":900})x",
            ""));

    ASSERT_TRUE(LevelConfig::current().Load(901, ""));
    engine::stage().loadScene("match-game");
    run("settle");
    EXPECT_EQ(service.formatGridLayout(), " .5,.5,.2,.5");
}

}  // namespace
}  // namespace quillo
