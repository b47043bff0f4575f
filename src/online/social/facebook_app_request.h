#pragma once

#include <string>

namespace quillo {

/// A request that a friend has sent to the player.
struct FacebookAppRequest {
    enum class ActionType { ASK_FOR_LIFE, SEND_LIFE, NONE };

    std::string requestid;
    std::string fbid;  ///< the sender's
    ActionType actionType = ActionType::NONE;

    bool operator==(const FacebookAppRequest&) const = default;
};

}  // namespace quillo
