#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillo::leveltool {

/// Cell descriptors, top row first.
using Drawing = std::vector<std::vector<std::string>>;

/// How much a goal asks for.
struct Demand {
    /// For a supply that never ends: the bot's games will raise the amount to what can be collected.
    static Demand atLeast(int least) { return {least, true}; }

    Demand(int exactly = 0, bool open = false) : amount(exactly), isOpen(open) {}

    int amount;
    bool isOpen;
};

/// A level on its way to becoming a file.
struct LevelDraft {
    struct Goal : Demand {
        std::string key;
    };
    struct Spawn {
        std::string key;
        int percent = 0;
        int concurrents = 0;
        std::vector<int> exceptColumns;  ///< Counted from 1.
    };

    int number = 0;
    int moves = 0;
    int reward = 0;
    std::vector<int> colors;
    std::vector<Goal> goals;
    std::optional<Spawn> spawn;
    int surprisePercent = 0;
    Drawing cells;

    /// The text of the level's file.
    std::string json() const;
};

}  // namespace quillo::leveltool
