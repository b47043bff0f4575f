#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "platform/http.h"

namespace quillo {

/// Applies a reply, mostly its body. Returns false, having changed nothing, if it makes no sense.
using ReplyReader = std::function<bool(const platform::HttpResponse& reply)>;

/// Sends the request, hands the reply to `read` and calls `callback`. No reply, or an error status, is logged and
/// calls `failedCallback`. A reply that `read` refuses is logged and calls neither. Both may be empty.
engine::Routine askServer(platform::HttpRequest request, ReplyReader read, engine::Callback callback,
                          engine::Callback failedCallback);

}  // namespace quillo
