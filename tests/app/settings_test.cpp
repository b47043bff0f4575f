/*
 * Checks how environment variables become the game's settings. Each test passes a map in place of
 * the real environment, so results do not depend on the machine. The tests go from the defaults,
 * through which variable wins over which, to the values that must throw.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <map>

namespace quillo {
namespace {

platform::Settings settingsFor(std::map<std::string, std::string> variables) {
    // Adds a home folder only if the test gave none, so a test can still pass a bad one.
    variables.try_emplace("HOME", "/home/ann");
    // Looking up a missing name inserts an empty string, so an unset variable reads as an empty
    // one.
    return readSettings("/opt/my game/content", [&](const char* name) { return variables[name]; });
}

TEST(Settings, KeepEverythingOnTheMachineByDefault) {
    const auto settings = settingsFor({{"LANG", "fr_CA.UTF-8"}});
    EXPECT_EQ(settings.dataDir, "/home/ann/.local/share/quillo");
    // The space in the folder's name has to be escaped in a URL.
    EXPECT_EQ(settings.contentUrl, "file:///opt/my%20game/content");
    EXPECT_EQ(settings.logHost + settings.gameServerUrl + settings.refundUrl + settings.scheduleUrl +
                  settings.supportUrl + settings.timeUrl + settings.graphUrl,
              "");
    EXPECT_EQ(settings.region, "CA");
    EXPECT_FALSE(settings.debug);
}

TEST(Settings, PreferTheMoreSpecificVariableAndTidyIt) {
    EXPECT_EQ(settingsFor({{"XDG_DATA_HOME", "/data"}}).dataDir, "/data/quillo");
    EXPECT_EQ(settingsFor({{"XDG_DATA_HOME", "/data"}, {"QUILLO_DATA_DIR", "/saves"}}).dataDir, "/saves");
    EXPECT_EQ(settingsFor({{"LANG", "fr_CA"}, {"LC_ALL", "ja_JP"}}).region, "JP");
    // The game's own variable beats the locale, and its value is put in capitals.
    EXPECT_EQ(settingsFor({{"LANG", "fr_CA"}, {"QUILLO_REGION", "de"}}).region, "DE");
    // The trailing slash is dropped.
    EXPECT_EQ(settingsFor({{"QUILLO_REFUND_URL", "https://refunds.example/"}}).refundUrl, "https://refunds.example");
}

TEST(Settings, RefuseValuesThatMakeNoSense) {
    EXPECT_THROW(settingsFor({{"QUILLO_REGION", "Germany"}}), std::runtime_error);
    EXPECT_THROW(settingsFor({{"QUILLO_LOG_SCHEME", "file"}}), std::runtime_error);
    EXPECT_THROW(settingsFor({{"HOME", ""}}), std::runtime_error);
}

}  // namespace
}  // namespace quillo
