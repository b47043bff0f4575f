#pragma once

#include "online/room_records.h"

namespace quillo {

/// The rooms' records for the cloud save, read from and written to the rooms' progress.
class RoomCloudRecords final : public RoomRecords {
public:
    std::vector<std::string> recordedRooms() const override;
    std::optional<CloudRoom> record(const std::string& roomName) const override;
    void restore(const std::string& roomName, const CloudRoom& record) override;
    bool isLast(const std::string& roomName) const override;
};

}  // namespace quillo
