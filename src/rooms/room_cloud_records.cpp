/*
 * Lets the cloud save list, read and write the rooms' records by name, passing each request on to
 * the rooms' own progress. It keeps no state itself.
 */
#include "rooms/room_cloud_records.h"

#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/model/room_progress.h"

namespace quillo {

std::vector<std::string> RoomCloudRecords::recordedRooms() const {
    std::vector<std::string> names;
    // Main rooms go by their number as text, such as "3", and come before the bonus rooms, which
    // have names of their own.
    RoomProgress::ForEachRoom([&](int number) { names.push_back(std::to_string(number)); });
    QuilloBonusRoom::ForEachRoom([&](const std::string& name) { names.push_back(name); });
    return names;
}

std::optional<CloudRoom> RoomCloudRecords::record(const std::string& roomName) const {
    return RoomProgress::CreateFirebaseRoom(roomName);
}

void RoomCloudRecords::restore(const std::string& roomName, const CloudRoom& record) {
    RoomProgress::SetPlayerStuff(roomName, record);
}

bool RoomCloudRecords::isLast(const std::string& roomName) const {
    return roomName == QuilloBonusRoom::LastRoomName;
}

}  // namespace quillo
