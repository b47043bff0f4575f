/*
 * Runs one request as a coroutine and ends in at most one of the two callbacks.
 */
#include "online/server/server_call.h"

#include "engine/base/log.h"
#include "platform/url.h"

namespace quillo {

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended.
engine::Routine askServer(platform::HttpRequest request, ReplyReader read, engine::Callback callback,
                          engine::Callback failedCallback) {
    const auto call = platform::http().start(request);
    co_await call.finished();
    if (!call.response().ok()) {
        engine::log::warning("[Server] {}", call.response().error);
        if (failedCallback) failedCallback();
    } else if (!read(call.response())) {
        engine::log::warning("[Server] {}: the reply makes no sense, and is ignored",
                             platform::loggableUrl(request.url));
    } else if (callback) {
        callback();
    }
}

}  // namespace quillo
