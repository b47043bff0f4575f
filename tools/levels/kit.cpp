/*
 * Parses hand-drawn boards from text into one LevelDraft for each name. The start of a line
 * decides what it is: a space means a row of cells, "#" a remark, the heading a new entry, and
 * other words a setting of the entry that is open. The helpers throw errors without a place, and
 * readEntries adds the path and line number. Whole drafts are kept from drawn.txt, but only the
 * cells from shapes.txt.
 */
#include "levels/kit.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "engine/base/text.h"
#include "levels/text_file.h"

namespace quillo::leveltool {
namespace {

template <class Value>
Value read(std::istream& words) {
    Value value;
    if (!(words >> value)) throw std::runtime_error("a value is missing or is not a number");
    return value;
}

// The first row is compared with itself and so sets the width for the rest.
void readRow(std::istream& words, Drawing& cells) {
    cells.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    if (cells.back().size() != cells.front().size()) throw std::runtime_error("the row is not as long as the first");
}

void readSetting(const std::string& word, std::istream& words, LevelDraft& level) {
    if (word == "colors") {
        while (!(words >> std::ws).eof()) level.colors.push_back(read<int>(words));
    } else if (word == "moves") {
        level.moves = read<int>(words);
    } else if (word == "goal") {
        // The key comes first in the text but second in the goal, and a braced list is evaluated
        // from left to right, so the key has to be read beforehand.
        const auto key = read<std::string>(words);
        level.goals.push_back({read<int>(words), key});
    } else if (word == "spawn") {
        // The braces guarantee that the three reads take their words in this order.
        level.spawn = {read<std::string>(words), read<int>(words), read<int>(words), {}};
    } else if (word == "surprise") {
        level.surprisePercent = read<int>(words);
    } else {
        throw std::runtime_error(fmt::format("\"{}\" is no setting", word));
    }
}

/// An entry is a line of `heading` and a name, then lines of settings and indented rows of cells.
std::map<std::string, LevelDraft> readEntries(const std::string& path, const std::string& heading) {
    std::map<std::string, LevelDraft> entries;
    LevelDraft* entry = nullptr;
    const std::string text = readTextFile(path);
    for (int lineNumber = 0; const std::string_view line : engine::split(text, '\n')) try {
            ++lineNumber;
            if (engine::trim(line).empty() || line.starts_with('#')) continue;
            std::istringstream words{std::string(line)};
            const std::string word = line.starts_with(' ') ? "" : read<std::string>(words);
            if (word == heading) {
                // A taken name leaves the older entry as it was. The pointer to an entry stays
                // good while others are added, since a std::map doesn't move its elements.
                const auto [place, isNew] = entries.try_emplace(read<std::string>(words));
                if (!isNew) throw std::runtime_error("the name is taken");
                entry = &place->second;
            } else if (!entry) {
                throw std::runtime_error(fmt::format("\"{}\" must come first", heading));
            } else if (word.empty()) {
                readRow(words, entry->cells);
            } else {
                readSetting(word, words, *entry);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, lineNumber, error.what()));
        }
    // Rows may follow the settings, so this can be told only once the whole file is read.
    for (const auto& [name, draft] : entries) {
        if (draft.cells.empty()) throw std::runtime_error(fmt::format("{}: {} {} has no rows", path, heading, name));
    }
    return entries;
}

}  // namespace

Kit::Kit(const std::string& folder) : drawn(readEntries(folder + "/drawn.txt", "level")) {
    // Reads the leading digits, so "12" and "12T" both get the number 12.
    for (auto& [name, level] : drawn) level.number = std::atoi(name.c_str());
    // The map hands the shapes over sorted by name as text, with "10" before "9". LevelBuilder
    // picks by index, so renaming a shape can change which levels get it.
    for (auto& [name, shape] : readEntries(folder + "/shapes.txt", "shape")) shapes.push_back(std::move(shape.cells));
}

}  // namespace quillo::leveltool
