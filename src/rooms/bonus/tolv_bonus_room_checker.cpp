/*
 * Asks a server by POST for the next bonus room and its start, and keeps the answer for the run.
 * The coroutine waits for the reply, adopt checks it and replaces both stored strings together,
 * and the two getters return copies. A refused reply or a failed request leaves the last good
 * answer in place.
 */
#include "rooms/bonus/tolv_bonus_room_checker.h"

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/base/text.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "rooms/bonus/bonus_room_schedule.h"

namespace quillo {

namespace {

struct RemoteSchedule {
    std::string brName = "brNA";
    std::string brStartDate = "brstNA";
};

/// The reply reads "br;<room>;<start>".
void adopt(std::string_view reply) {
    const auto parts = engine::split(engine::trim(reply), ';');
    // The count is tested first, so that the three fields can be indexed; a fourth would be
    // ignored.
    if (parts.size() < 3 || parts[0] != "br" || !BonusRoomSchedule::Exists(parts[1]) ||
        !BonusRoomSchedule::parseTime(parts[2])) {
        return engine::log::warning("[TolvBonusRoomChecker] the reply is not a bonus room and its start");
    }
    engine::perRun<RemoteSchedule>() = {std::string(parts[1]), std::string(parts[2])};
}

}  // namespace

// The callback is taken by value, so it lives in the coroutine's frame across the wait. It runs
// after adopt, so it can already read the new values through the getters.
engine::Routine TolvBonusRoomChecker::checkBonusRoom(std::function<void(bool)> callback) {
    const std::string url = platform::serviceUrl(platform::settings().scheduleUrl, "/luck/");
    const auto call = platform::http().start(platform::HttpRequest::post(url, {}));
    co_await call.finished();
    // A reply is read whatever its status; only a request that got none is a failure.
    if (call.response().status != 0) {
        adopt(call.response().body);
    } else {
        engine::log::info("[TolvBonusRoomChecker] {}", call.response().error);
    }
    if (callback) callback(false);
}

std::string TolvBonusRoomChecker::GetNextRoom() {
    return engine::perRun<RemoteSchedule>().brName;
}

std::string TolvBonusRoomChecker::GetNextRoomActivated() {
    return engine::perRun<RemoteSchedule>().brStartDate;
}

}  // namespace quillo
