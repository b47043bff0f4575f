/*
 * Checks the driver that plays the game by text commands: first how a line is cut into words, then
 * which JSON answer it gets. The dialogue runs against one game in order, so its lines build on
 * each other: "set Coins 5" decides the next "get", and "start" brings up the buttons that the
 * taps need. A failed line must leave the driver fit for the next one.
 */
#include <nlohmann/json.hpp>

#include "drive/script.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using DriverScript = GameTest;

TEST(DriverWords, AreQuotedAsInAShell) {
    EXPECT_THAT(splitWords(R"(  tap "Play \"on\"" a\ b 'c\d'"" "" x#y # a comment)"),
                ElementsAre("tap", "Play \"on\"", "a b", "c\\d", "", "x#y"));
    EXPECT_THROW(splitWords("tap 'open"), DriverError);
}

TEST_F(DriverScript, AnswersEveryLineAndGoesOnAfterAFailure) {
    // "Go" comes later and is larger, both centred, so it lies over the whole of "Covered" and
    // takes its taps.
    files.write("scenes/splash.json", R"({"Canvas": {}, "children": [
        {"name": "Covered", "size": [100, 100], "Image": {}, "Button": {}},
        {"name": "Go", "size": [200, 200], "Image": {}, "Button": {}, "Label": {"text": "Hi"}}]})");
    const std::pair<const char*, const char*> kDialogue[] = {
        {"get Coins", R"({"ok":true,"value":null})"},
        {"set Coins many", R"({"ok":false,"error":"\"many\" is not a usable number"})"},
        {"set Coins 5", R"({"ok":true})"},
        {"get Coins", R"({"ok":true,"value":5})"},
        {"fly", R"({"ok":false,"error":"unknown command \"fly\""})"},
        {"wait", R"({"ok":false,"error":"usage: wait SECONDS"})"},
        {"start", R"({"ok":true})"},
        {"tap Covered", R"({"ok":false,"error":"no button \"Covered\" can be reached; there are: Go"})"},
        {"tap Hi", R"({"ok":true})"},
        {"state", R"({"ok":true,"scene":"splash","popups":[],"texts":["Hi"],)"
                  R"("buttons":[{"name":"Go","handler":"","text":"Hi","x":640,"y":360}]})"},
    };
    for (const auto& [line, answer] : kDialogue) EXPECT_EQ(runScriptLine(driver(), line)->dump(), answer) << line;
    // A line that holds only a comment gives no answer at all, so the result has to be tested
    // before it is read.
    EXPECT_FALSE(runScriptLine(driver(), "  # nothing"));
}

}  // namespace
}  // namespace quillo
