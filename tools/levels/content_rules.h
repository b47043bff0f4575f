#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "board/level/level_config.h"

namespace quillo::leveltool {

/// A level as the game's own loader builds it.
struct Inspection {
    LevelConfigData data;
    std::string layout;
    /// Everything on the board at the start, also under covers and on shelves.
    std::set<ElementType> kinds;
    /// The rules for a level's content that it breaks. A file that cannot be loaded has just that fault.
    std::vector<std::string> faults;
};

/// Needs a bot::HeadlessRun.
Inspection inspectLevel(const std::string& levelText, std::uint64_t seed = 1);

}  // namespace quillo::leveltool
