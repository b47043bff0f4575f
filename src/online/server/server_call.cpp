#include "online/server/server_call.h"

#include <algorithm>
#include <limits>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "platform/url.h"

namespace quillo {

engine::Routine askServer(platform::HttpRequest request, ReplyReader read, engine::Callback callback,
                          engine::Callback failedCallback) {
    const auto call = platform::http().start(request);
    co_await call.finished();
    if (!call.response().ok()) {
        engine::log::warning("[Server] {}", call.response().error);
        if (failedCallback) failedCallback();
    } else if (!read(call.response().body)) {
        engine::log::warning("[Server] {}: the reply makes no sense, and is ignored",
                             platform::loggableUrl(request.url));
    } else if (callback) {
        callback();
    }
}

void creditGems(Player& player, int amount) {
    const std::int64_t balance = std::int64_t{player.Gems()} + amount;
    player.SetGems(static_cast<int>(std::clamp<std::int64_t>(balance, 0, std::numeric_limits<int>::max())));
}

}  // namespace quillo
