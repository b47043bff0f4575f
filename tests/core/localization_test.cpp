/*
 * Tests how translation files are parsed, how placeholders are filled and how labels follow a
 * change of language. A table maps the source text of a label to its translation, and a text
 * without one is shown as its key. Locale and tables are shared static state, so a test writes its
 * files first, then picks a locale and builds or looks at labels. Problems are collected in a log,
 * which the tests compare as closely as the texts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/localization/quillo_text_localization.h"
#include "core/localization/string_table.h"
#include "core/widgets/image_text.h"
#include "engine/ui/label.h"
#include "support/core/core_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;

// Provides a Chinese table and none for English, whose texts are the keys themselves.
class LocalizationTest : public CoreTest {
protected:
    LocalizationTest() {
        files.write("Localization/_local_cn.txt",
                    "msgctxt \"Play\"\nmsgstr \"开始\"\nmsgctxt \"Level {0}\"\nmsgstr \"第{0}关\"\n"
                    "msgctxt \"Read <a href=rules>the rules</a>\"\nmsgstr \"阅读<a href=rules>规则</a>\"\n");
    }
};

TEST_F(LocalizationTest, ParsesEntriesByContext) {
    // In the raw string a backslash and an n are two characters, as they would be in a file, so
    // the parser has to turn them into a line break.
    const StringTable table = ParseStrings(R"(
        "stray"
        msgid ""
        msgstr "a header"
        # msgctxt "a comment"
        msgctxt "Play"
        msgid "ignored"
            "and so is this"
        msgstr "Jouer"

        msgid "No context"
        msgstr "a duplicate of Play"
        msgctxt "Two\n"
            "lines"
        msgstr ""
            "say \"hi\"\n"
            no quotes
            "again"
        msgctxt "Untranslated"
        msgstr ""
        msgctxt "Plural"
        msgstr[0] "one"
        msgstr[1] "many")",
                                           "_local_fr.txt");
    // The msgctxt is the key and the text under msgid is skipped. An empty msgstr makes no entry,
    // the last plural form wins, and escaped quotes keep their backslashes.
    EXPECT_EQ(table, (StringTable{{"Play", "Jouer"}, {"Two\nlines", "say \\\"hi\\\"\nagain"}, {"Plural", "many"}}));
    EXPECT_THAT(logged.problems, ElementsAre("[QuilloLocalization] _local_fr.txt line 12: duplicate \"Play\""));
}

TEST_F(LocalizationTest, ABrokenByteSequenceIsLoggedWithItsLineAndTheRestIsRead) {
    // Line 2 is cut in the middle of a character, line 4 holds an overlong "/", line 6 a lone continuation byte.
    const StringTable table = ParseStrings(
        "msgctxt \"Play\"\nmsgstr \"\xe5\xbc\"\nmsgctxt \"Shop\"\nmsgstr \"\xc0\xaf\"\n"
        "msgctxt \"Gift\"\nmsgstr \"\x80 ok\"\nmsgctxt \"Coins\"\nmsgstr \"金币 €\"\n",
        "_local_cn.txt");
    // The three entries with broken bytes stay in the table beside the sound one.
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.at("Coins"), "金币 €");
    EXPECT_THAT(logged.problems, ElementsAre(testing::HasSubstr("_local_cn.txt line 2: not valid UTF-8"),
                                             testing::HasSubstr("_local_cn.txt line 4: not valid UTF-8"),
                                             testing::HasSubstr("_local_cn.txt line 6: not valid UTF-8")));
}

TEST_F(LocalizationTest, ABadPlaceholderIsShownAndLogged) {
    // Doubled braces stand for single ones, so {{{1}}} gives a brace, the second argument and a
    // brace.
    EXPECT_EQ(formatText("{1} of {0}, {{{1}}}", 5, "two"), "two of 5, {two}");
    // An argument that looks like a placeholder is not filled in again.
    EXPECT_EQ(formatText("{0}", "{0}"), "{0}");
    EXPECT_THAT(logged.problems, testing::IsEmpty());
    // There is one argument, so {1} is out of range. Each of the eight patterns comes back
    // unchanged and is logged once.
    for (const char* bad : {"{1}", "{", "a } b", "{x}", "{-1}", "{}", "{0", "{99999999999999999999999}"}) {
        EXPECT_EQ(formatText(bad, 7), bad);
    }
    EXPECT_EQ(logged.problems.size(), 8);
}

TEST_F(LocalizationTest, AMissingTranslationGivesItsKey) {
    QuilloLocalization::UpdtaeLang("cn");
    // Keys are matched by case: the table has "Play", not "play".
    EXPECT_EQ(QuilloLocalization::GetString("play"), "play");
    EXPECT_THAT(logged.problems, ElementsAre("[QuilloLocalization] no translation (cn): \"play\""));
}

TEST_F(LocalizationTest, ALocaleWithoutTablesRunsInEnglishButStaysChosen) {
    QuilloLocalization::UpdtaeLang("../xx");
    EXPECT_EQ(QuilloLocalization::GetCurrentLocale(), "en");
    EXPECT_EQ(QuilloLocalization::GetSelectedLocale(), "../xx");
}

TEST_F(LocalizationTest, ANewInstallSpeaksTheDevicesLanguage) {
    settings.locale = "zh_CN.UTF-8";
    EXPECT_EQ(QuilloLocalization::GetString("Play"), "开始");
    // The device's language is used without being stored as a choice.
    EXPECT_FALSE(platform::prefs().hasKey("SelectedLocale"));
}

TEST_F(LocalizationTest, ASwitchTranslatesAuthoredLabelsAgainButNotFinishedTexts) {
    QuilloLocalization::UpdtaeLang("cn");
    // The label is inactive, and has to be translated all the same.
    const auto* authored =
        build(R"({"extends": "ui/label", "active": false, "Label": {"text": "Play"}})").get<engine::Label>();
    const auto* filled = build(R"({"extends": "ui/label"})").get<engine::Label>();
    // The pattern is translated first and then filled with 12.
    filled->node().get<QuilloTextLocalization>()->SetText("Level {0}", 12);
    frames();
    EXPECT_EQ(authored->text(), "开始");
    EXPECT_EQ(filled->font(), "Fonts/NotoSansSC-Bold SDF");

    QuilloLocalization::UpdtaeLang("en");
    EXPECT_EQ(authored->text(), "Play");
    // A text filled by SetText is finished, so it stays Chinese, while its font still follows the
    // new language.
    EXPECT_EQ(filled->text(), "第12关");
    EXPECT_EQ(filled->font(), "Fonts/default");
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_F(LocalizationTest, ARichLabelIsTranslatedFromItsTagsWhicheverComponentComesFirst) {
    // The English text differs from its key, so the switch shows that the lookup uses the source
    // with its tags and not the text on display.
    files.write("Localization/_local_en.txt",
                "msgctxt \"Read <a href=rules>the rules</a>\"\nmsgstr \"See <a href=rules>the rules</a>\"\n");
    QuilloLocalization::UpdtaeLang("cn");
    constexpr const char* kRich = R"("ImageText": {"text": "Read <a href=rules>the rules</a>"})";
    constexpr const char* kTranslated = R"("QuilloTextLocalization": {})";
    for (const auto& components :
         {fmt::format("{{{}, {}}}", kRich, kTranslated), fmt::format("{{{}, {}}}", kTranslated, kRich)}) {
        SCOPED_TRACE(components);
        ImageText& label = *build(components).get<ImageText>();
        EXPECT_EQ(label.text(), "阅读<color=blue>规则</color>");
        // Stops the test here if there is no link, since the next line reads the first one.
        ASSERT_EQ(label.links().size(), 1);
        EXPECT_EQ(label.links()[0].name, "rules");

        QuilloLocalization::UpdtaeLang("en");
        EXPECT_EQ(label.text(), "See <color=blue>the rules</color>");
        EXPECT_EQ(label.links().size(), 1);
        // The second round expects its label to start out in Chinese.
        QuilloLocalization::UpdtaeLang("cn");
    }
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

}  // namespace
}  // namespace quillo
