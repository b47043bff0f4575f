/*
 * Reads a level file into LevelConfigData, the layout text and the objective. Load picks the file
 * and passes its text to LoadText, which parses it and hands the JSON to RecordReader for typed,
 * range-checked access to the fields. A bad field throws engine::LoadError from deep inside; Load
 * logs it and gives false, while a direct caller of LoadText receives it. The loaded flag is set
 * last, after all the reading has succeeded.
 */
#include "board/level/level_config.h"

#include <nlohmann/json.hpp>
#include <re2/re2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <set>

#include "board/grid.h"
#include "board/level/level_keys.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "platform/text.h"

namespace quillo {

namespace {

constexpr int kGoalSlots = 4;
constexpr int kMostMoves = 9999;

/// Reads the fields of one JSON object. An absent field is 0 or empty; one of the wrong type is an error.
class RecordReader {
public:
    // The reader keeps a reference to the JSON, which must outlive it and any reader that firstOf
    // makes from it. The place ends up before the key in errors: "dropDowns[0]" and "type" give
    // "dropDowns[0].type".
    RecordReader(const engine::Json& json, std::string file, std::string place = "")
        : record(json), source(std::move(file)), prefix(std::move(place)) {
        if (!record.is_object())
            throw engine::LoadError(source, prefix.empty() ? "the level" : prefix, "must be an object");
        if (!prefix.empty()) prefix += '.';
    }

    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw engine::LoadError(source, prefix + key, problem);
    }

    // An absent field counts as 0 and is then checked against the range, so a least value of 1, as
    // for gridRow, makes the field required. A number written as 3.0 is refused, because JSON
    // stores it as a floating one.
    int number(const std::string& key, int min = std::numeric_limits<int>::min(),
               int max = std::numeric_limits<int>::max()) const {
        const engine::Json* field = find(key);
        const bool isWhole = !field || field->is_number_integer();
        // A double holds any int exactly and takes larger numbers without wrapping, so 3000000000
        // fails the range check instead of turning into some other int.
        const double value = field && isWhole ? field->get<double>() : 0;
        if (!isWhole || value < min || value > max)
            fail(key, fmt::format("must be a whole number from {} to {}", min, max));
        return static_cast<int>(value);
    }

    /// A percentage as a fraction from 0 to 1.
    float castProbability(const std::string& key) const {
        // Out of range is not an error here: 150 gives 1 and -5 gives 0. The cast comes before the
        // division, which would otherwise be one of whole numbers and lose the fraction.
        return static_cast<float>(std::clamp(number(key), 0, 100)) / 100;
    }

    std::string text(const std::string& key) const {
        const engine::Json* field = find(key);
        if (field && !field->is_string()) fail(key, "must be a text");
        return field ? field->get<std::string>() : "";
    }

    // Entries after the first are ignored. A first entry that is not an object is refused by the
    // constructor.
    std::optional<RecordReader> firstOf(const std::string& key) const {
        const engine::Json* field = find(key);
        if (field && !field->is_array()) fail(key, "must be a list");
        if (!field || field->empty()) return std::nullopt;
        return RecordReader(field->front(), source, key + "[0]");
    }

private:
    // A null field is treated like an absent one, so callers need not tell them apart.
    const engine::Json* find(const std::string& key) const {
        const auto field = record.find(key);
        return field == record.end() || field->is_null() ? nullptr : &*field;
    }

    const engine::Json& record;
    std::string source;
    std::string prefix;
};

// "1, 3,6" gives 1, 3 and 6. Repeated colours are kept, and an empty text gives an empty list.
std::vector<int> getColorsEnum(const RecordReader& record, bool oneColourAllowed) {
    const std::string text = record.text("colorsEnum");
    std::vector<int> colors;
    if (text.empty()) return colors;
    for (const auto& item : engine::split(text, ',')) {
        const auto color = platform::parseInt(engine::trim(item));
        // The range is checked before the value is narrowed to int below.
        if (!color || *color < static_cast<int>(ElementColor::RED) || *color > static_cast<int>(ElementColor::BLUE)) {
            record.fail("colorsEnum", "must be colours from 1 to 6 with commas between them");
        }
        colors.push_back(static_cast<int>(*color));
    }
    // The set counts distinct colours, so "2,2" is refused just like "2".
    if (!oneColourAllowed && std::set(colors.begin(), colors.end()).size() == 1)
        record.fail("colorsEnum", "pieces of one colour would cascade for ever");
    return colors;
}

/// A slot that the level editor leaves empty: no text, or "NONE" in any case.
bool isEmptyGoal(std::string_view text) {
    // Only the first argument is raised to upper case, so the text compared with must be in upper
    // case already.
    const auto sameLetter = [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; };
    return text.empty() || std::ranges::equal(text, std::string_view("NONE"), sameLetter);
}

/// The goals of the four slots. A goal that is not known, or one of less than one, would let the level be won at once.
std::vector<GoalStruct> getGoalObjectives(const RecordReader& record) {
    std::vector<GoalStruct> goals;
    for (int slot = 1; slot <= kGoalSlots; ++slot) {
        const std::string typeKey = fmt::format("goalType{}", slot);
        const std::string type = record.text(typeKey);
        const auto descriptor = goalForKey(type);
        if (!descriptor && !isEmptyGoal(type)) record.fail(typeKey, fmt::format("\"{}\" is not a goal", type));
        // An empty slot may have any whole amount, and it is not used. A slot with a goal needs at
        // least 1, so leaving its amount out is an error too.
        const int amount =
            record.number(fmt::format("goalAmount{}", slot), descriptor ? 1 : std::numeric_limits<int>::min());
        if (descriptor) goals.push_back({*descriptor, amount});
    }
    if (goals.empty()) record.fail("goalType1", "the level has no goal, so it would be won at once");
    return goals;
}

// Takes every run of digits, whatever stands between: "1, 3;12" gives 0, 2 and 11. A 0 or a number
// too large for an int is skipped without an error, and a minus sign is ignored as a separator.
std::vector<int> getExceptColumns(const std::string& text) {
    static const RE2 digits(R"((\d+))", RE2::Latin1);
    std::vector<int> columns;
    re2::StringPiece rest(text);
    // FindAndConsume moves the start of rest past each match, which is what ends the loop.
    for (std::string run; RE2::FindAndConsume(&rest, digits, &run);) {
        int column = 0;
        if (std::from_chars(run.data(), run.data() + run.size(), column).ec == std::errc() && column > 0)
            columns.push_back(column - 1);
    }
    return columns;
}

// Without a rule the default comes back, whose probability is 0.
SpawnableMechanic getSpawnableMechanicData(const RecordReader& record) {
    const std::optional<RecordReader> rule = record.firstOf("dropDowns");
    if (!rule) return {};
    return {
        .elementType = spawnTypeForKey(rule->text("type")),
        .concurrentLimit = rule->number("concurrents"),
        .probability = rule->castProbability("probability"),
        .exceptColumns = getExceptColumns(rule->text("exceptColumns")),
    };
}

LevelConfigData read(const RecordReader& record, bool oneColourAllowed) {
    // Braced initializers run in order, so of several bad fields the first in this list is the one
    // reported. The objectiveType is not read and keeps its default.
    return {
        .levelNumber = record.number("level"),
        .zone = std::to_string(record.number("island")),
        .difficulty = record.number("difficulty"),
        // A level with none starts with one.
        .moves = record.number("moves", std::numeric_limits<int>::min(), kMostMoves),
        .elementColors = getColorsEnum(record, oneColourAllowed),
        .goals = getGoalObjectives(record),
        .spawnableMechanic = getSpawnableMechanicData(record),
        .surpriseBoxMechanic = {record.castProbability("surpriseBoosterProbability")},
        .ColumnCount = record.number("gridColumn", 1, Grid::kMaxSide),
        .RowCount = record.number("gridRow", 1, Grid::kMaxSide),
        .starScores = {record.number("firstStar"), record.number("secondStar"), record.number("thirdStar")},
        .reward = record.number("reward", 0),
    };
}

}  // namespace

LevelConfig& LevelConfig::current() {
    return engine::perRun<LevelConfig>();
}

bool LevelConfig::Load(int expectedLevelNumber, std::string_view levelNumberPostfix) {
    isLoaded = false;
    data = {};
    std::string file;
    // For level 12 and the postfix "_b" this tries 12_b.json, then 12.json. The second is a
    // substitute for a missing file only: one that exists but is not valid ends the search with
    // false.
    for (const std::string_view postfix : {levelNumberPostfix, std::string_view()}) {
        file = fmt::format("Data/Levels/{}{}.json", expectedLevelNumber, postfix);
        const std::optional<std::string> text = engine::resources().read(file);
        if (!text) continue;
        try {
            LoadText(*text, file);
        } catch (const engine::LoadError& error) {
            engine::log::error("{}", error.what());
        }
        return isLoaded;
    }
    // By now file holds the last path tried, the one without the postfix.
    engine::log::error("{}: there is no such level", file);
    return false;
}

void LevelConfig::LoadText(std::string_view text, std::string_view source, bool oneColourAllowed) {
    isLoaded = false;
    data = {};
    const engine::Json json = engine::parseJson(std::string(text), std::string(source));
    const RecordReader record(json, std::string(source));
    // Reading goes into a local, so an error here or in the layout below leaves data cleared
    // rather than half filled.
    LevelConfigData loaded = read(record, oneColourAllowed);
    // The descriptors are not counted here; GridPopulator::initGrid refuses a list that is too
    // short for the board.
    layout = record.text("layout");

    data = std::move(loaded);
    InitObjective();
    isLoaded = true;
}

void LevelConfig::InitObjective() {
    // Without this the goals of the level before would stay beside the new ones.
    objective.clear();
    for (const GoalStruct& goal : data.goals) objective.setGoal(goal.descriptor, goal.amount);
}

}  // namespace quillo
