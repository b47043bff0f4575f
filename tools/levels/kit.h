#pragma once

#include <map>

#include "levels/level_draft.h"

namespace quillo::leveltool {

/// What is drawn by hand: board shapes, and whole levels.
struct Kit {
    /// Reads shapes.txt and drawn.txt. Throws an error that names the file and the line.
    explicit Kit(const std::string& folder);

    std::vector<Drawing> shapes;
    /// By the name of the level's file, such as "12" or "12T". Their moves are 0 where the bot is to set them.
    std::map<std::string, LevelDraft> drawn;
};

}  // namespace quillo::leveltool
