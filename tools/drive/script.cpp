/*
 * Turns one line of text into one action on the driver and one JSON answer. `runScriptLine` splits
 * the line, looks up its first word in `kCommands`, checks the number of words left, and calls the
 * handler. Handlers index their words without checking, since the table's limits have been applied
 * by then. They report trouble by throwing, and `runScriptLine` turns that into an answer with
 * "ok" false.
 */
#include "drive/script.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>

#include "drive/driver.h"
#include "drive/match_scene.h"
#include "drive/screen.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"

namespace quillo {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// The whole word has to be the number: "12x" is refused because parsing stops before the x. Words
// with a leading space or plus sign fail as well.
template <class Number>
Number number(const std::string& word) {
    constexpr double kLargest = 4e9;
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The comparison is negated on purpose: NaN compares false with everything, so `!(x < limit)`
    // refuses it where `x >= limit` would let it through. Infinity is refused too.
    if (error != std::errc() || end != word.data() + word.size() ||
        !(std::abs(static_cast<double>(value)) < kLargest)) {
        throw DriverError("\"" + word + "\" is not a usable number");
    }
    return value;
}

// Reads two words from `first` on, so the command's fewest words must cover them: `drag` takes its
// second point from words 2 and 3.
Vec2 point(const Words& words, std::size_t first) {
    return {number<float>(words[first]), number<float>(words[first + 1])};
}

CellRC cell(const Words& words, std::size_t first) {
    return {number<int>(words[first]), number<int>(words[first + 1])};
}

// An unknown key gives null instead of an error. A known one keeps its stored type, so a number is
// not turned into text.
void get(Driver&, const Words& words, Json& answer) {
    answer["value"] = nullptr;
    if (const auto* value = platform::prefs().find(words[0])) {
        std::visit([&](const auto& stored) { answer["value"] = stored; }, *value);
    }
}

// The table admits up to two words, and the exact forms are sorted out here: "start match" without
// a number ends in the usage error.
void start(Driver& driver, const Words& words, Json&) {
    if (words.empty()) return driver.start();
    if (words == Words{"room"}) return driver.start("room");
    if (words.size() == 2 && words[0] == "match") return driver.startMatch(number<int>(words[1]));
    throw DriverError("usage: start [room | match N]");
}

void wait(Driver& driver, const Words& words, Json&) {
    constexpr double kLongest = 1e7;
    const auto seconds = number<double>(words[0]);
    // NaN would pass both comparisons, but `number` has already refused it.
    if (seconds < 0 || seconds > kLongest) throw DriverError("cannot wait " + words[0] + " seconds");
    driver.wait(seconds);
}

void tap(Driver& driver, const Words& words, Json&) {
    // One word is a target and two are a point, so "tap 5" looks for a button that answers to "5".
    words.size() == 1 ? driver.tap(words[0]) : driver.tap(point(words, 0));
}

// The first word may be a strategy or already the number of turns. "play random 5" plays five
// random turns, "play 5" five greedy ones, and "play random" goes on without a limit. A single
// word that is neither fails in `number`.
void play(Driver& driver, const Words& words, Json& answer) {
    const auto strategy = words.empty() ? std::nullopt : bot::parseStrategy(words.front());
    if (!strategy && words.size() == 2) throw DriverError("usage: play [greedy | random] [TURNS]");
    const bool isLimited = words.size() > (strategy ? 1 : 0);
    const int turns = isLimited ? number<int>(words.back()) : std::numeric_limits<int>::max();
    if (turns < 0) throw DriverError("cannot play " + words.back() + " turns");
    answer["turns"] = driver.play(strategy.value_or(bot::Strategy::Greedy), turns);
}

void state(Driver&, const Words&, Json& answer) {
    answer["scene"] = engine::stage().sceneName();
    answer["popups"] = screen::popups();
    answer["texts"] = screen::texts();
    Json& buttons = answer["buttons"] = Json::array();
    for (const screen::Button& button : screen::buttons()) {
        buttons.push_back({{"name", button.name},
                           {"handler", button.handlers.empty() ? "" : button.handlers.front()},
                           {"text", button.text},
                           {"x", static_cast<int>(button.point.x)},
                           {"y", static_cast<int>(button.point.y)}});
    }
    // Outside a match the "match" key is absent, not null.
    if (const auto match = MatchScene::current()) answer["match"] = match->describe();
}

// Both limits are inclusive and do not count the command's own name.
struct Command {
    const char* usage;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Driver&, const Words&, Json& answer);
};

// clang-format off
const std::map<std::string, Command> kCommands{
    {"set", {"KEY NUMBER", 2, 2, [](Driver&, const Words& w, Json&) { platform::prefs().setInt(w[0], number<int>(w[1])); }}},
    {"settext", {"KEY TEXT", 2, 2, [](Driver&, const Words& w, Json&) { platform::prefs().setString(w[0], w[1]); }}},
    {"unset", {"KEY", 1, 1, [](Driver&, const Words& w, Json&) { platform::prefs().deleteKey(w[0]); }}},
    {"get", {"KEY", 1, 1, get}},
    {"start", {"[room | match N]", 0, 2, start}},
    {"wait", {"SECONDS", 1, 1, wait}},
    {"settle", {"", 0, 0, [](Driver& d, const Words&, Json&) { d.settle(); }}},
    {"clock", {"SECONDS", 1, 1, [](Driver& d, const Words& w, Json&) {
        d.clock.advance(std::chrono::duration<double>(number<double>(w[0]))); }}},
    {"tap", {"TARGET | X Y", 1, 2, tap}},
    {"drag", {"X Y X Y", 4, 4, [](Driver& d, const Words& w, Json&) { d.drag(point(w, 0), point(w, 2)); }}},
    {"type", {"TEXT", 1, 1, [](Driver& d, const Words& w, Json&) { d.type(w[0]); }}},
    {"key", {"NAME", 1, 1, [](Driver& d, const Words& w, Json&) { d.key(w[0]); }}},
    {"swap", {"ROW COL ROW COL", 4, 4, [](Driver& d, const Words& w, Json&) { d.swap(cell(w, 0), cell(w, 2)); }}},
    {"touch", {"ROW COL", 2, 2, [](Driver& d, const Words& w, Json&) { d.touch(cell(w, 0)); }}},
    {"play", {"[greedy | random] [TURNS]", 0, 2, play}},
    {"state", {"", 0, 0, state}},
    {"resize", {"WIDTH HEIGHT", 2, 2, [](Driver& d, const Words& w, Json&) { d.resize(point(w, 0)); }}},
    {"shot", {"FILE", 1, 1, [](Driver& d, const Words& w, Json&) { d.window().saveScreenshot(w[0]); }}},
};
// clang-format on

}  // namespace

// `inWord` tells whether the next character extends the last word or opens a new one, and `quote`
// holds the open quote character, or 0.
std::vector<std::string> splitWords(const std::string& line) {
    Words words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // A "#" starts a comment only where a word would begin, so "a#b" stays one word, and so
        // does a "#" inside quotes.
        if (!inWord && c == '#') break;
        // The word is created at its first character, even if that is a quote, so "" yields an
        // empty word instead of none.
        if (!std::exchange(inWord, true)) words.emplace_back();

        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) {
            words.back() += line[++i];
        } else if (quote ? c == quote : c == '"' || c == '\'') {
            // Quotes open and close without ending the word, so a"b c"d gives "ab cd". The other
            // kind of quote inside is an ordinary character.
            quote = quote ? '\0' : c;
        } else {
            words.back() += c;
        }
    }
    if (quote) throw DriverError("a quote is not closed");
    return words;
}

std::optional<Json> runScriptLine(Driver& driver, const std::string& line) {
    try {
        Words words = splitWords(line);
        // Blank lines and pure comments end here with no answer.
        if (words.empty()) return std::nullopt;
        const auto found = kCommands.find(words.front());
        if (found == kCommands.end()) throw DriverError("unknown command \"" + words.front() + "\"");
        // From here on index 0 is the first argument, as the handlers and the word limits expect.
        words.erase(words.begin());
        const Command& command = found->second;
        if (words.size() < command.fewestWords || words.size() > command.mostWords) {
            throw DriverError("usage: " + found->first + " " + command.usage);
        }
        // "ok" is set before the command runs. If the command throws, this answer is dropped with
        // whatever it had filled in, and the error answer takes its place.
        Json answer{{"ok", true}};
        command.run(driver, words, answer);
        return answer;
    } catch (const std::exception& error) {
        return Json{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace quillo
