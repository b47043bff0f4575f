#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

// The records of a cloud save. In JSON they are objects with these fields as keys. `FromJson` leaves a missing field
// at its default, and gives none for text that is not such an object.
namespace quillo {

enum class RoomState;

/// The player's progress.
struct CloudGameState {
    std::int64_t timestamp = 0;  ///< in 100 ns since 0001-01-01 UTC
    int level = 0;
    int room = 0;
    int coinsAmount = 0;
    int beansAmount = 0;
    std::string statsUIDView;
    int lastCompleteRoom = 0;

    static std::int64_t CreateTimestamp();
    static std::optional<CloudGameState> FromJson(const std::string& json);
    std::string ToJson() const;
    bool operator==(const CloudGameState&) const = default;
};

/// How one room is decorated.
struct CloudRoom {
    struct Stuff {
        std::string name;
        bool isMounted = false;
        int variantIndex = -1;

        bool operator==(const Stuff&) const = default;
    };

    std::vector<Stuff> stuffList;
    std::optional<Stuff> starStuff;
    RoomState state{};
    std::string expiredString;  ///< local time, or empty

    void SetExpired(std::optional<platform::Instant> date);
    std::optional<platform::Instant> GetExpired() const;

    static std::optional<CloudRoom> FromJson(const std::string& json);
    std::string ToJson() const;
    bool operator==(const CloudRoom&) const = default;
};

}  // namespace quillo
