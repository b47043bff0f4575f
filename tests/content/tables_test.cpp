/*
 * Checks the string tables of each shipped locale against the English one, for both text domains,
 * and the English main table against the sources. Keys are themselves the English wording,
 * placeholders included, so a translation can be compared with its key directly. The parameterized
 * tests read their tables afresh through readTable, while the last test searches one long string
 * gathered from code and assets.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "content/locales.h"
#include "core/localization/quillo_text_localization.h"
#include "engine/render/font.h"
#include "engine/resources/template.h"
#include "engine/ui/label.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using Domain = QuilloLocalization::Domain;
constexpr Domain kDomains[] = {Domain::MAIN, Domain::ROOM_ITEMS};

// A multiset ignores order, since a translation may move its placeholders, but still counts
// repeats: "{0} of {1}" equals "{1}: {0}", while "{0} {0}" differs from "{0}".
std::multiset<std::string> placeholdersOf(const std::string& text) {
    // Whole placeholders are tried first, so a lone brace matches only where one is broken: "{0"
    // yields "{" and no longer equals "{0}".
    static const std::regex kBraces(R"(\{\d+\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kBraces), std::sregex_token_iterator()};
}

/// Reading a table also warns of duplicate keys, which fails the test.
class Tables : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    Tables() { driver(); }
};

TEST_P(Tables, HoldTheEnglishKeysAndTheirPlaceholders) {
    for (const Domain domain : kDomains) {
        const StringTable english = readTable("en", domain);
        const StringTable table = readTable(GetParam(), domain);
        // English is also compared with itself, and two empty tables would agree, so an unread
        // file has to stop the test here.
        ASSERT_FALSE(table.empty());
        for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << "missing: " << key;
        for (const auto& [key, text] : table) {
            EXPECT_TRUE(english.contains(key)) << "not in English: " << key;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(key)) << key;
        }
    }
}

TEST_P(Tables, WriteNoWordInCapitals) {
    // Units and names that are written so in every language.
    static const std::regex kAllowed(R"(\b(MAX|OK|ID|EU|UK)\b)");
    // The boundaries demand a whole word of capitals: "PLAY" is caught, "Play" is not, and a word
    // of two letters is too short to match.
    static const std::regex kCapitals(R"(\b[A-Z]{3,}\b)");
    for (const Domain domain : kDomains) {
        for (const auto& [key, text] : readTable(GetParam(), domain)) {
            EXPECT_FALSE(std::regex_search(std::regex_replace(text, kAllowed, ""), kCapitals)) << key << ": " << text;
        }
    }
}

/// The face made for each language that writes in Chinese characters, kana or Hangul: the shared characters differ in
/// form from one to the next.
const std::map<std::string, std::string> kOwnFaces = {{"en", "Noto Sans CJK SC"},
                                                      {"ru", "Noto Sans CJK SC"},
                                                      {"cn", "Noto Sans CJK SC"},
                                                      {"jp", "Noto Sans CJK JP"},
                                                      {"ChineseTraditional", "Noto Sans CJK TC"},
                                                      {"ko", "Noto Sans CJK KR"}};

// Covers the composed syllables, the jamo and the compatibility jamo, with both ends of each range
// included.
constexpr bool isHangul(char32_t c) {
    return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f);
}

constexpr bool isLatinOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Sets each key on one reused label and inspects the glyphs that its layout places, so the check
// covers the face really chosen for each character. The language is switched before the label is
// made.
TEST_P(Tables, DrawEveryCharacterInTheLanguagesOwnFace) {
    constexpr int kPixels = 24;
    QuilloLocalization::UpdtaeLang(GetParam());
    engine::Node& node = engine::instantiate("ui/label");
    std::set<char32_t> drawn;
    for (const Domain domain : kDomains) {
        for (const auto& [key, text] : readTable(GetParam(), domain)) {
            node.get<QuilloTextLocalization>()->SetText(key, domain);
            for (const engine::PlacedGlyph& glyph : node.get<engine::Label>()->layout().glyphs) {
                const char32_t c = glyph.character;
                // Line breaks are passed over before a face is demanded of the glyph.
                if (c == '\n') continue;
                ASSERT_TRUE(glyph.face) << "byte " << glyph.offset << " of " << text;
                if (isLatinOrDigit(c)) EXPECT_EQ(glyph.face->family(), "Comfortaa") << text;
                if (engine::isChineseOrJapanese(c) || isHangul(c)) {
                    // A locale without a row in kOwnFaces makes at() throw here, so a new language
                    // needs one.
                    EXPECT_EQ(glyph.face->family(), kOwnFaces.at(GetParam()))
                        << "byte " << glyph.offset << " of " << text;
                }
                // Blank characters have no ink to look for. The insert comes last, so that each
                // other character is rendered once per language, however many texts share it.
                if (c != ' ' && c != 0x3000 && drawn.insert(c).second) {
                    EXPECT_TRUE(
                        std::ranges::any_of(glyph.face->render(c, kPixels, 0).alpha, [](auto a) { return a > 0; }))
                        << "byte " << glyph.offset << " of " << text;
                }
            }
        }
    }
}

// The locale becomes part of the test name, so it must be unique and free of characters such as
// hyphens, which GoogleTest rejects.
INSTANTIATE_TEST_SUITE_P(Language, Tables, testing::ValuesIn(kLocales), [](const auto& info) { return info.param; });

/// The code and the data that can name a key, with adjacent string literals joined.
std::string readSources() {
    std::ostringstream all;
    for (const char* folder : {"/src", "/assets"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(QUILLO_SOURCE + std::string(folder))) {
            const auto kind = file.path().extension();
            if (file.path().parent_path().filename() == "Levels") continue;
            if (kind != ".cpp" && kind != ".h" && kind != ".json") continue;
            std::ifstream lines(file.path());
            bool inLiteral = false;
            // Skipping leading white space lets a continued literal be recognized by its first
            // character, whatever its indentation.
            for (std::string line; std::getline(lines >> std::ws, line);) {
                // A quote that ends a line is held back until the next line is known. If that one
                // opens with a quote, both are dropped, so "ab" above "cd" becomes "abcd";
                // otherwise the held quote is written first.
                if (inLiteral && !line.starts_with('"')) all << '"';
                if (inLiteral && line.starts_with('"')) line.erase(0, 1);
                inLiteral = line.ends_with('"');
                all << line.substr(0, line.size() - (inLiteral ? 1 : 0));
            }
        }
    }
    return all.str();
}

using EnglishTable = GameTest;

TEST_F(EnglishTable, HasNoKeyThatNothingUses) {
    driver();
    const std::string sources = readSources();
    for (const auto& [key, text] : readTable("en")) {
        // A line break inside a key is spelled as backslash and n, as source code and JSON write
        // it. The surrounding quotes demand the entire literal, so "Go Back" does not count as a
        // use of "Back".
        const std::string literal = '"' + std::regex_replace(key, std::regex("\n"), "\\n") + '"';
        EXPECT_TRUE(sources.find(literal) != sources.npos) << literal;
    }
}

}  // namespace
}  // namespace quillo
