#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/cloud/cloud_records.h"

namespace quillo {

/// What the cloud save asks of the room game: which rooms have records, and each one's record. Bound for the run in
/// app.
class RoomRecords {
public:
    /// The main rooms, then the bonus rooms.
    virtual std::vector<std::string> recordedRooms() const = 0;
    /// Null for a room with nothing to record.
    virtual std::optional<CloudRoom> record(const std::string& roomName) const = 0;
    virtual void restore(const std::string& roomName, const CloudRoom& record) = 0;
    /// Whether this room's record is the last one that a load restores.
    virtual bool isLast(const std::string& roomName) const = 0;

protected:
    ~RoomRecords() = default;
};

}  // namespace quillo
