/*
 * Reads and writes the bonus room schedule as plain preference values, with no state of its own.
 * Each getter falls back to a default when its key is absent: the first listed room, the caller's
 * present time, and 2880 minutes. The setters write the same keys, so a change shows at the next
 * read.
 */
#include "rooms/bonus/bonus_room_schedule.h"

#include <algorithm>

#include "platform/calendar.h"
#include "platform/preferences.h"

namespace quillo {

namespace {

using platform::prefs;

constexpr const char* kNextRoomKey = "next_bonus_room_DEBUG";
constexpr const char* kActivationKey = "next_bonus_room_activated_DEBUG";
constexpr const char* kDurationKey = "bonus_room_expired_in_minutes_DEBUG";
constexpr const char* kConfigModeKey = "bonus-room-debug-mode";
constexpr int kDefaultMinutes = 48 * 60;

}  // namespace

void BonusRoomSchedule::SetConfigMode(ConfigMode mode) {
    prefs().setInt(kConfigModeKey, static_cast<int>(mode));
}

bool BonusRoomSchedule::Exists(std::string_view roomName) {
    return std::ranges::count(kRoomNames, roomName) > 0;
}

void BonusRoomSchedule::ForEachRoom(const std::function<void(const std::string&)>& action) {
    for (const char* name : kRoomNames) action(name);
}

std::string BonusRoomSchedule::GetNextRoom() {
    return prefs().getString(kNextRoomKey, kRoomNames.front());
}

// An absent key and unreadable text differ: the first gives `now`, so no time counts as elapsed,
// and the second gives an empty result, which a caller must test.
std::optional<platform::Instant> BonusRoomSchedule::GetNextRoomActivated(platform::Instant now) {
    return prefs().hasKey(kActivationKey) ? parseTime(prefs().getString(kActivationKey)) : now;
}

int BonusRoomSchedule::GetActiveDurationInMinutes() {
    return prefs().getInt(kDurationKey, kDefaultMinutes);
}

void BonusRoomSchedule::SetNextRoom_DEBUG(std::string roomName) {
    prefs().setString(kNextRoomKey, std::move(roomName));
}

void BonusRoomSchedule::SetNextRoomActivated_DEBUG(platform::Instant time) {
    prefs().setString(kActivationKey, platform::formatCivil(platform::toUtc(time)));
}

void BonusRoomSchedule::SetActiveDurationInMinutes_DEBUG(int minutes) {
    prefs().setInt(kDurationKey, minutes);
}

// The civil form comes first because it is what the activation setter writes; ISO text is the
// fallback.
std::optional<platform::Instant> BonusRoomSchedule::parseTime(std::string_view text) {
    const auto civil = platform::parseCivil(text);
    return civil ? platform::fromUtc(*civil) : platform::parseIsoTime(text);
}

}  // namespace quillo
