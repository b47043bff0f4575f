#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "platform/http.h"

namespace quillo {

class Player;

/// Applies a reply. Returns false, having changed nothing, if it makes no sense.
using ReplyReader = std::function<bool(const std::string& reply)>;

/// Sends the request, hands the reply to `read` and calls `callback`. No reply, or an error status, is logged and
/// calls `failedCallback`. A reply that `read` refuses is logged and calls neither. Both may be empty.
engine::Routine askServer(platform::HttpRequest request, ReplyReader read, engine::Callback callback,
                          engine::Callback failedCallback);

/// Adds gems that a server has granted. No amount can take the balance below 0 or overflow it.
void creditGems(Player& player, int amount);

}  // namespace quillo
