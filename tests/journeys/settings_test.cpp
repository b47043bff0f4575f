/*
 * Checks the settings popup in the room: sound and language are kept over a restart, the Facebook
 * indicator follows the login, and the region decides which buttons appear and what the support
 * mail contains. Each test opens the popup through openSettings, which also starts the game, so
 * other options have to be set before it.
 */
#include "core/localization/quillo_localization.h"
#include "core/services/stats_manager.h"
#include "platform/preferences.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class SettingsJourney : public GameTest {
protected:
    void openSettings(const std::string& region = "US") {
        options.game.settings.region = region;
        run("set LastPlayedLevelNumber 8; start room; settle; tap OnSettingBtnClecked; settle");
    }
};

TEST_F(SettingsJourney, SoundAndLanguageSurviveARestart) {
    openSettings();
    run("tap OnBGMButtonToggled; tap OnLanguagePress; settle; tap Русский");
    // Tapping a language only marks it; the locale changes when OnLangSelect confirms.
    EXPECT_EQ(QuilloLocalization::GetCurrentLocale(), "en");
    run("tap OnLangSelect");
    EXPECT_THAT(screen::popups(), ElementsAre("DRAVIK_SETTINGS", "DRAVIK_LANG_SELECT"));
    EXPECT_THAT(screen::texts(), Contains("Настройки"));

    quit();
    openSettings();
    EXPECT_THAT(screen::texts(), Contains("Настройки"));
    // The fallback of -1 shows that 0 was really stored.
    EXPECT_EQ(platform::prefs().getInt("AudioBGM", -1), 0);
    run("tap OnBGMButtonToggled; tap OnLanguagePress; settle; tap OnLangSelect");
    EXPECT_EQ(platform::prefs().getInt("AudioBGM", -1), 1);
    EXPECT_EQ(QuilloLocalization::GetSelectedLocale(), "ru");
}

TEST_F(SettingsJourney, TheFacebookIndicatorFollowsTheLogin) {
    options.game.settings.graphUrl = "http://127.0.0.1:1";
    options.game.settings.facebookToken = "token";
    openSettings();
    const std::pair<const char*, const char*> kSteps[] = {
        {"tap OnFBConnectionPress", "Connecting..."},
        {"tap OnDismiss", "Connect"},
        {"tap OnFBConnectionPress; tap OnConfirm", "Connected"},
        {"tap OnCancel; settle; tap OnSettingBtnClecked; settle", "Connected"},
        {"tap OnFBConnectionPress", "Connect"},
    };
    for (const auto& [script, indicator] : kSteps) {
        run(script);
        // All the wordings begin with Connect, so a single match means only one of them is shown.
        // The next check compares whole texts, which keeps Connected from passing for Connect.
        EXPECT_THAT(screen::texts(), Contains(testing::StartsWith("Connect")).Times(1)) << script;
        EXPECT_THAT(screen::texts(), Contains(indicator)) << script;
    }
}

TEST_F(SettingsJourney, InSpainThereIsADataButtonButNoRatingAndNoId) {
    openSettings("ES");
    EXPECT_THAT(screen::texts(), AllOf(Contains("Data collection"), Not(Contains("Rate us"))));
    run("tap OnSupportClicked");
    EXPECT_THAT(driver().openedLinks, ElementsAre("mailto:?subject=L8R0U0Vzr1.3.12gEU"));
}

TEST_F(SettingsJourney, ElsewhereTheSupportMailCarriesTheShortIdEscaped) {
    openSettings();
    EXPECT_THAT(screen::texts(), AllOf(Contains("Rate us"), Not(Contains("Data collection"))));
    bound<StatsManager>().setUserId("a&body=b-and-more");
    platform::prefs().setInt("last-complete-room", 3);
    platform::prefs().setInt("unlocking-room-viewed-3", 1);
    run("tap OnSupportClicked; tap OnInfoClicked; settle");
    // The id is cut at its first hyphen, and & and = are escaped so that they stay inside the
    // subject instead of starting a body field. L8 is the level set by openSettings, and R3 and U1
    // come from the two preferences above.
    EXPECT_THAT(driver().openedLinks, ElementsAre("mailto:?subject=ida%26body%3dbL8R3U1Vzr1.3.12g"));
    EXPECT_THAT(screen::texts(), Contains("zr1.3.12g"));
    EXPECT_THAT(screen::flawedTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace quillo
