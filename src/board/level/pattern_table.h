#pragma once

#include <re2/set.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

/// A list of regular expressions that are all searched for in one pass over a text.
class PatternTable {
public:
    PatternTable(const std::vector<std::string>& patterns, bool isCaseSensitive);

    /// The positions in the list of the patterns that occur in the text, in order.
    std::vector<int> search(std::string_view text) const;
    /// The first stretch of the text that one of the patterns matches.
    std::string_view firstMatch(int index, std::string_view text) const;

private:
    RE2::Set set;
    std::deque<RE2> expressions;
};

}  // namespace quillo
