#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillo {

/// A level written out in a test.
struct TestLevel {
    struct Goal {
        std::string key;
        int amount = 0;
    };
    struct DropDown {
        std::string type;
        int concurrents = 0;
        int probability = 0;
    };

    /// Cell codes parted by blanks, rows parted by "/", top row first. "-" is an empty cell.
    std::string board;
    int moves = 10;
    /// By default one that is never met.
    std::vector<Goal> goals{{"ELEMENT_TURTLE", 999}};
    /// Empty for all six.
    std::string colors;
    int reward = 0;
    std::vector<DropDown> dropDowns;

    /// The text of its level file.
    std::string json() const;
};

/// Any size, with holes, and a few kinds of element drawn from all there are. It need not be fair or even winnable.
TestLevel randomLevel(std::uint64_t seed);
/// The same with nothing but pieces and boosters.
TestLevel randomPlainLevel(std::uint64_t seed);

}  // namespace quillo
