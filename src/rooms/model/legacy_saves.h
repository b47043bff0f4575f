#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

class Player;

/// One room's decor as earlier versions of the game saved it, in a file of its own.
struct QuilloPlayerRoom {
    struct Stuff {
        std::string name;
        bool isPurchased = false;
        int optionIndex = 0;

        bool operator==(const Stuff&) const = default;
    };

    /// Throws ObjectGraph::Error.
    static QuilloPlayerRoom Parse(std::string_view bytes);

    std::vector<Stuff> stuffMap;
    std::optional<Stuff> starStuff;
};

/// Reads one legacy file. None, with the reason in the log, if it cannot.
std::optional<QuilloPlayerRoom> LoadPlayerStuff(const std::string& path);

/// Moves the legacy files of the data folder into the preferences. A file is deleted once its values are on disk; one
/// that cannot be read is renamed aside.
void UpgradePlayerStuffPrefs(const Player& player);

/// Gives a save without a last complete room one, from the highest room that it had unlocked.
void Upgrade_MaxUnlockedRoom_to_LastCompleteRoom(Player& player);

}  // namespace quillo
