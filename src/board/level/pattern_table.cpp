/*
 * Compiles each pattern twice: into a set that tells in one pass which patterns occur, and on its
 * own, since the set cannot tell where.
 */
#include "board/level/pattern_table.h"

#include <algorithm>

namespace quillo {

namespace {

RE2::Options optionsFor(bool isCaseSensitive) {
    // Read byte by byte, no text is malformed.
    RE2::Options options(RE2::Latin1);
    options.set_case_sensitive(isCaseSensitive);
    return options;
}

}  // namespace

PatternTable::PatternTable(const std::vector<std::string>& patterns, bool isCaseSensitive)
    : set(optionsFor(isCaseSensitive), RE2::UNANCHORED) {
    for (const std::string& pattern : patterns) {
        // The set numbers its patterns in the order added, which keeps them level with the
        // expressions, provided that each pattern is valid.
        set.Add(pattern, nullptr);
        expressions.emplace_back(pattern, optionsFor(isCaseSensitive));
    }
    // Has to follow the last Add and precede the first Match.
    set.Compile();
}

std::vector<int> PatternTable::search(std::string_view text) const {
    std::vector<int> found;
    set.Match({text.data(), text.size()}, &found);
    std::ranges::sort(found);
    return found;
}

std::string_view PatternTable::firstMatch(int index, std::string_view text) const {
    re2::StringPiece match;
    // The result points into the text, and is empty without a match.
    expressions[index].Match({text.data(), text.size()}, 0, text.size(), RE2::UNANCHORED, &match, 1);
    return {match.data(), match.size()};
}

}  // namespace quillo
