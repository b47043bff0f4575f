#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "rooms/model/room_inventory.h"

namespace quillo {

struct CloudRoom;

/// Stored as its number. Main rooms are only ever UNKNOWN or COMPLETE.
enum class RoomState { UNKNOWN, ACTIVE, EXPIRED, COMPLETE };

/// What the preferences hold about each room, by the room's name. It has no state of its own, so everyone who asks
/// sees the same values.
class RoomProgress {
public:
    /// The variant of an item that is not bought.
    static constexpr int NO_VARIANT = -1;

    /// None outside the main rooms' numbers.
    static RoomInventoryRef LoadRoomInventory(int roomNumber);
    static RoomInventoryRef LoadRoomInventory(const std::string& name) { return RoomInventory::Load(name); }

    /// Visits the main rooms that legacy files and cloud records know, which are the first 16.
    static void ForEachRoom(const std::function<void(int)>& action);

    static std::string GetStuffPrefsKey(std::string_view roomName, std::string_view stuffName);
    /// As stored, so perhaps out of range.
    static int GetPlayerStuffVariant(std::string_view roomName, std::string_view stuffName);
    static void SetPlayerStuffVariant(std::string_view roomName, std::string_view stuffName, int variant);

    /// The number of paid purchases.
    static int GetPlayerStuffCount(const std::string& roomName);
    static void SetPlayerStuffCount(const std::string& roomName, int value);

    static RoomState GetRoomState(const std::string& roomName);
    static void SetRoomState(const std::string& roomName, RoomState state);

    /// Whether the room is stored as complete or has all its items, in which case it is stored as complete now.
    static bool InvalidateRoomComplete(int roomNumber) { return InvalidateRoomComplete(std::to_string(roomNumber)); }
    static bool InvalidateRoomComplete(const std::string& roomName);

    /// Whether the room was completed here and its reward has not been claimed yet.
    static bool RoomRewardIsOwed(const std::string& roomName);
    static void SetRoomRewardOwed(const std::string& roomName, bool owed);

    /// Forgets the decor. The room's state, count and reward flag stay.
    static void DeletePlayerStuff(const std::string& roomName);
    static void DeletePlayerStuff(const RoomInventory& room);

    /// When an active bonus room ends. Storing none also sets the guard to -1.
    static std::optional<platform::Instant> GetExpired(const std::string& roomName);
    static void SetExpired(const std::string& roomName, std::optional<platform::Instant> expiry);
    /// The guard against a clock that is set back: the fewest seconds that the room was seen to have left.
    static int GetExpiredLeft(const std::string& roomName, int fallback);
    static void SetExpiredLeft(const std::string& roomName, int seconds);

    /// None for a room without a definition.
    static std::optional<CloudRoom> CreateFirebaseRoom(const std::string& roomName);
    static void SetPlayerStuff(const std::string& roomName, const CloudRoom& record);
};

}  // namespace quillo
