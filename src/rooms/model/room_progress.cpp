/*
 * Keeps each room's purchases, state, reward flag and expiry in the preferences, under keys built
 * from the room's name. The item methods are the base for much of the rest: completion is worked
 * out by asking for the variant of each listed item, and forgetting the decor stores NO_VARIANT
 * for the items. CreateFirebaseRoom gathers the values into a cloud record, and SetPlayerStuff
 * writes a record back through the same setters and then checks completion again. The key texts
 * are the save format, so changing one cuts players off from what they have stored under it.
 */
#include "rooms/model/room_progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/player/timer_utils.h"
#include "core/quillo_const.h"
#include "engine/base/text.h"
#include "online/cloud/cloud_records.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace quillo {

using platform::prefs;

namespace {

constexpr const char* ROOM_STATE_PREF = "room-state-";
constexpr const char* ROOM_PURCHASED_STUFF_COUNT = "room-purchased-items-count-";
constexpr const char* kRewardOwedPref = "room-reward-owed-";
constexpr const char* kExpiredPref = "Bonus-Room-Expired-";
constexpr const char* kExpiredLeftPref = "bonus-room-expired-left-";
constexpr int kLastLegacyRoom = 16;

/// Saves from before an item was renamed still have it under its former name.
struct RenamedStuff {
    std::string_view room;
    std::string_view name;
    std::string_view formerName;
};
constexpr RenamedStuff kRenamedStuff[] = {
    {"5", "Refrigerator", "Refridgerator"},
    {"4", "Mantle", "Manlte"},
    {"3", "Basket", "Misc"},
};

// Names that are blank after trimming are refused, as they would otherwise share keys such as
// "room--item--variant".
bool namesAnItem(std::string_view roomName, std::string_view stuffName) {
    return !engine::trim(roomName).empty() && !engine::trim(stuffName).empty();
}

}  // namespace

RoomInventoryRef RoomProgress::LoadRoomInventory(int roomNumber) {
    // Numbers out of range give null before any file is looked for.
    if (roomNumber < 1 || roomNumber > QuilloConst::ROOMCOUNT) return nullptr;
    return LoadRoomInventory(std::to_string(roomNumber));
}

void RoomProgress::ForEachRoom(const std::function<void(int)>& action) {
    for (int roomNumber = 1; roomNumber <= kLastLegacyRoom; ++roomNumber) action(roomNumber);
}

std::string RoomProgress::GetStuffPrefsKey(std::string_view roomName, std::string_view stuffName) {
    // Trimming makes " 5" and "5" share one key: room "5" with item "Basket" gives
    // "room-5-item-Basket-variant".
    return fmt::format("room-{}-item-{}-variant", engine::trim(roomName), engine::trim(stuffName));
}

int RoomProgress::GetPlayerStuffVariant(std::string_view roomName, std::string_view stuffName) {
    if (!namesAnItem(roomName, stuffName)) return NO_VARIANT;
    const int variant = prefs().getInt(GetStuffPrefsKey(roomName, stuffName), NO_VARIANT);
    if (variant != NO_VARIANT) return variant;
    // The current name has precedence, and the former one is tried only when nothing is stored
    // under it. For "Mantle" in room "4" the second key is "room-4-item-Manlte-variant". The value
    // is read in place and not moved to the new key.
    for (const RenamedStuff& renamed : kRenamedStuff) {
        if (renamed.room == engine::trim(roomName) && renamed.name == engine::trim(stuffName)) {
            return prefs().getInt(GetStuffPrefsKey(roomName, renamed.formerName), NO_VARIANT);
        }
    }
    return NO_VARIANT;
}

void RoomProgress::SetPlayerStuffVariant(std::string_view roomName, std::string_view stuffName, int variant) {
    if (!namesAnItem(roomName, stuffName)) return;
    const std::string key = GetStuffPrefsKey(roomName, stuffName);
    // An item that is not bought is stored as the absence of its key, which GetPlayerStuffVariant
    // reads back as NO_VARIANT.
    if (variant == NO_VARIANT) {
        prefs().deleteKey(key);
    } else {
        prefs().setInt(key, variant);
    }
}

int RoomProgress::GetPlayerStuffCount(const std::string& roomName) {
    // A negative stored count reads as 0, which matches the setter: it deletes the key for 0 and
    // below.
    return std::max(0, prefs().getInt(ROOM_PURCHASED_STUFF_COUNT + roomName));
}

void RoomProgress::SetPlayerStuffCount(const std::string& roomName, int value) {
    if (value > 0) {
        prefs().setInt(ROOM_PURCHASED_STUFF_COUNT + roomName, value);
    } else {
        prefs().deleteKey(ROOM_PURCHASED_STUFF_COUNT + roomName);
    }
}

RoomState RoomProgress::GetRoomState(const std::string& roomName) {
    const auto state = static_cast<RoomState>(prefs().getInt(ROOM_STATE_PREF + roomName));
    // The stored number may be anything, so whatever lies outside the enum's range, such as 7 or
    // -1, reads as UNKNOWN. This relies on UNKNOWN staying the first enumerator and COMPLETE the
    // last.
    return state >= RoomState::UNKNOWN && state <= RoomState::COMPLETE ? state : RoomState::UNKNOWN;
}

void RoomProgress::SetRoomState(const std::string& roomName, RoomState state) {
    if (!roomName.empty()) prefs().setInt(ROOM_STATE_PREF + roomName, static_cast<int>(state));
}

// A stored COMPLETE is final here: it is returned before the definition is loaded, even if items
// have since been added to the room. Otherwise each item of stuffList needs a variant. The star
// item is not asked for, and an empty list counts as fully bought.
bool RoomProgress::InvalidateRoomComplete(const std::string& roomName) {
    if (GetRoomState(roomName) == RoomState::COMPLETE) return true;
    const RoomInventoryRef room = LoadRoomInventory(roomName);
    const auto isBought = [&](const RoomStuff& stuff) {
        return GetPlayerStuffVariant(roomName, stuff.name) != NO_VARIANT;
    };
    if (!room || !std::ranges::all_of(room->stuffList, isBought)) return false;
    SetRoomState(roomName, RoomState::COMPLETE);
    return true;
}

bool RoomProgress::RoomRewardIsOwed(const std::string& roomName) {
    // The presence of the key is the flag; the 1 stored under it is not read.
    return prefs().hasKey(kRewardOwedPref + roomName);
}

void RoomProgress::SetRoomRewardOwed(const std::string& roomName, bool owed) {
    if (owed) {
        prefs().setInt(kRewardOwedPref + roomName, 1);
    } else {
        prefs().deleteKey(kRewardOwedPref + roomName);
    }
}

void RoomProgress::DeletePlayerStuff(const std::string& roomName) {
    if (const RoomInventoryRef room = LoadRoomInventory(roomName)) DeletePlayerStuff(*room);
}

void RoomProgress::DeletePlayerStuff(const RoomInventory& room) {
    if (room.stuffList.empty()) return;
    for (const RoomStuff& stuff : room.stuffList) SetPlayerStuffVariant(room.name, stuff.name, NO_VARIANT);
    // The star item is not part of stuffList, so it needs a call of its own.
    SetPlayerStuffVariant(room.name, room.starStuff.name, NO_VARIANT);
}

std::optional<platform::Instant> RoomProgress::GetExpired(const std::string& roomName) {
    if (roomName.empty()) return std::nullopt;
    return TimerUtils::GetTimerExpired(kExpiredPref + roomName);
}

void RoomProgress::SetExpired(const std::string& roomName, std::optional<platform::Instant> expiry) {
    if (roomName.empty()) return;
    // A new expiry leaves the stored seconds left as they were; only clearing the expiry resets
    // them.
    if (expiry) {
        prefs().setString(kExpiredPref + roomName, platform::encodeDate(*expiry));
    } else {
        prefs().deleteKey(kExpiredPref + roomName);
        SetExpiredLeft(roomName, -1);
    }
}

int RoomProgress::GetExpiredLeft(const std::string& roomName, int fallback) {
    return prefs().getInt(kExpiredLeftPref + roomName, fallback);
}

void RoomProgress::SetExpiredLeft(const std::string& roomName, int seconds) {
    prefs().setInt(kExpiredLeftPref + roomName, seconds);
}

std::optional<CloudRoom> RoomProgress::CreateFirebaseRoom(const std::string& roomName) {
    const RoomInventoryRef room = LoadRoomInventory(roomName);
    if (!room) return std::nullopt;
    const auto toRecord = [&](const RoomStuff& stuff) {
        const int variant = GetPlayerStuffVariant(roomName, stuff.name);
        // The purchase is recorded twice, as a flag and as the index: an item that is not bought
        // becomes {name, false, -1}.
        return CloudRoom::Stuff{stuff.name, variant != NO_VARIANT, variant};
    };
    CloudRoom record;
    for (const RoomStuff& stuff : room->stuffList) record.stuffList.push_back(toRecord(stuff));
    if (room->hasStarStuff()) record.starStuff = toRecord(room->starStuff);
    record.state = GetRoomState(roomName);
    // The record is given a date even when the room has no expiry; a date in year 1 then takes its
    // place.
    record.SetExpired(GetExpired(roomName).value_or(*platform::fromUtc({.year = 1})));
    return record;
}

// Merges a record into the preferences. Items that the record does not list keep their local
// variant, but a listed item that is not mounted loses it. An UNKNOWN state or a missing expiry
// changes nothing, so a sparse record does not wipe local progress in those two.
void RoomProgress::SetPlayerStuff(const std::string& roomName, const CloudRoom& record) {
    const auto store = [&](const CloudRoom::Stuff& stuff) {
        SetPlayerStuffVariant(roomName, stuff.name, stuff.isMounted ? stuff.variantIndex : NO_VARIANT);
    };
    for (const CloudRoom::Stuff& stuff : record.stuffList) store(stuff);
    if (record.starStuff) store(*record.starStuff);
    if (record.state != RoomState::UNKNOWN) SetRoomState(roomName, record.state);
    if (const auto expiry = record.GetExpired()) SetExpired(roomName, expiry);
    // Comes last because it depends on the variants and the state just stored: a record that says
    // ACTIVE but brings the last missing item leaves the room COMPLETE.
    InvalidateRoomComplete(roomName);
}

}  // namespace quillo
