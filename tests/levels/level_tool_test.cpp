/*
 * Tests the tools that inspect, play, draw and build levels, with small inputs whose outcome is
 * known. levelWith turns a few rows into a level's text, which goes to inspectLevel for faults
 * that can be read off the board, or to LevelCheck for faults that show in play. The other tests
 * cover the worker pool, the reader of drawn levels and the builder's dependence on its seed.
 * Tests that inspect or play a level create a HeadlessRun first.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "bot/headless_match.h"
#include "levels/content_rules.h"
#include "levels/kit.h"
#include "levels/level_builder.h"
#include "levels/level_check.h"
#include "levels/workers.h"
#include "support/game/game_test.h"
#include "support/game/test_level.h"

namespace quillo::leveltool {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

/// These rows under three of plain pieces, in red, yellow, orange and purple.
std::string levelWith(const std::string& rows, TestLevel::Goal goal = {"ELEMENT_01", 5}) {
    TestLevel level;
    // The plain rows take rows 0 to 2, so the first row given is row 3. This is why a fault in the
    // second row given is reported as row 4.
    level.board = ". . . . . / . . . . . / . . . . . / " + rows;
    level.goals = {goal};
    level.colors = "1,2,3,4";
    level.reward = 10;
    return level.json();
}

TEST(ContentRules, NameWhatIsWrongWithALevel) {
    const std::pair<std::string, const char*> cases[] = {
        {levelWith(".1 .1 .1 .2 .3"), "a match stands"},
        {levelWith("u u u . . / . . . . ."), "no piece can reach row 4, column 0"},
        {levelWith("d . . . . / _ _ . . . / . _ . . ."), "no piece can reach row 5, column 0"},
        {levelWith("c . . . cp", {"ELEMENT_COCOS", 3}), "more than there is"},
        {levelWith(". . . . .", {"ELEMENT_SPREADING_JELLY", 1}), "more than there is"},
        {levelWith("u .j . . .SPRDJ", {"ELEMENT_SPREADING_JELLY", 19}), "more than there is"},
        {levelWith(". . . . .", {"ELEMENT_02", 5}), "colour that the level lacks"},
        {levelWith(". BUCSHF12345 . . ."), "BOOK is of a colour"},
        {levelWith(". . f . ."), "all six colours"},
        {levelWith(". . K . ."), "needs feathers"},
        {levelWith(". . q . ."), "needs eggs"},
        {levelWith(". .CA22 . . . / . . . . ."), "a bush or a stone"},
        {levelWith(". .JP . . ."), "no fixed colour"},
        {"{", "headless level"},
    };
    const bot::HeadlessRun run;
    // The control case: two are there and two are asked for, so nothing is wrong. Among the cases
    // above, a like board with a goal of 3 asks for too many.
    EXPECT_THAT(inspectLevel(levelWith("c u . . cp / . . . . .", {"ELEMENT_COCOS", 2})).faults, IsEmpty());
    for (const auto& [level, fault] : cases) {
        // Contains lets a level have further faults beside the one that its case is about.
        EXPECT_THAT(inspectLevel(level).faults, testing::Contains(HasSubstr(fault))) << level;
    }
}

TEST(LevelCheck, CountsWinsAndFaultsALevelThatIsNeverWon) {
    const bot::HeadlessRun run;
    const LevelCheck easy("7", levelWith(". . . . . / . . . . .", {"ELEMENT_01", 1}), 4, 1);
    // The row opens with the name, the games and the wins: a goal of one piece is won in all four
    // games, one of 5000 in none.
    EXPECT_THAT(easy.csvRow, StartsWith("7,4,4,0,"));
    EXPECT_THAT(easy.faults, IsEmpty());

    const LevelCheck hopeless("8", levelWith(". . . . . / . . . . .", {"ELEMENT_01", 5000}), 4, 1);
    EXPECT_EQ(hopeless.csvRow, "8,4,0,0,0.0");
    EXPECT_THAT(hopeless.faults, ElementsAre("it was never won"));
}

TEST(Workers, KeepTheOrderAndSurviveFailures) {
    const std::string names[] = {"first", "throws", "dies", "last"};
    const auto outcomes = runInWorkers(names, 2, [](const std::string& name) {
        if (name == "throws") throw std::runtime_error("no good");
        // SIGKILL cannot be caught, so this ends the process that runs the job. The names after it
        // must still get their outcomes, in the order given.
        if (name == "dies") std::raise(SIGKILL);
        return name + "!";
    });
    EXPECT_THAT(outcomes, ElementsAre(FieldsAre(true, "first!"), FieldsAre(false, "no good"),
                                      FieldsAre(false, HasSubstr("crashed")), FieldsAre(true, "last!")));
}

TEST(Kit, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"level 1\n  . .\n  .\n", "drawn.txt:3: the row"},
        {"level 1\ngoal ELEMENT_01 many\n", "drawn.txt:2: a value"},
        {"# Note\nlevel 1\nmove 3\n", "drawn.txt:3: \"move\""},
        {"  . .\n", "drawn.txt:1: \"level\" must come first"},
        {"level 1\n  .\nlevel 1\n", "drawn.txt:3: the name is taken"},
        {"level 1\n", "level 1 has no rows"},
    };
    for (const auto& [text, message] : cases) {
        // A new folder for each case, so that no drawing of an earlier case is read with it.
        TempFolder folder;
        folder.write("drawn.txt", text);
        EXPECT_THAT([&] { Kit{folder.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(LevelBuilderSweep, ASeedDecidesALevelWhateverWasBuiltBefore) {
    const bot::HeadlessRun run;
    const Kit kit(QUILLO_LEVELS_KIT);
    const std::string level = LevelBuilder(kit, 5).build("400").json();
    EXPECT_THAT(LevelCheck("400", level, 20, 1).faults, IsEmpty());
    EXPECT_NE(LevelBuilder(kit, 6).build("400").json(), level);
    // Built with the same kit after another seed's level and twenty games, so anything that these
    // left behind and that the builder used would show as a difference.
    EXPECT_EQ(LevelBuilder(kit, 5).build("400").json(), level);
}

}  // namespace
}  // namespace quillo::leveltool
