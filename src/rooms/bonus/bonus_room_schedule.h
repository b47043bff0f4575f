#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace quillo {

/// Which bonus room comes next, when, and for how long. It lives in the preferences, where only tools write it; left
/// alone, it has the first room open at once for two days.
class BonusRoomSchedule {
public:
    /// Where the schedule comes from. It is always the local preferences; the others are for a server.
    enum class ConfigMode { REMOTE_RELEASE, LOCAL, REMOTE_DEBUG };
    static ConfigMode GetConfigMode() { return ConfigMode::LOCAL; }
    /// Stored for tools; the game does not read it back.
    static void SetConfigMode(ConfigMode mode);

    /// The last of the bonus rooms in their schedule.
    static constexpr const char* LastRoomName = "br3";

    static bool Exists(std::string_view roomName);
    /// Visits the bonus rooms in the order of their schedule.
    static void ForEachRoom(const std::function<void(const std::string&)>& action);

    /// As stored, so perhaps not a bonus room.
    static std::string GetNextRoom();
    /// `now` if no time is stored, and none if the stored text is not a time.
    static std::optional<platform::Instant> GetNextRoomActivated(platform::Instant now);
    static int GetActiveDurationInMinutes();

    static void SetNextRoom_DEBUG(std::string roomName);
    static void SetNextRoomActivated_DEBUG(platform::Instant time);
    static void SetActiveDurationInMinutes_DEBUG(int minutes);

    /// A time in UTC, as "2026-03-05 12:00:00" or "2026-03-05T12:00:00Z".
    static std::optional<platform::Instant> parseTime(std::string_view text);

protected:
    static constexpr std::array<const char*, 3> kRoomNames{"br1", "br2", "br3"};
    static_assert(std::string_view(kRoomNames.back()) == LastRoomName);
};

}  // namespace quillo
