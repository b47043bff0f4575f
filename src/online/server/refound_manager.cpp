/*
 * Polls the refund server for gems owed to the current user, credits them and acknowledges the
 * credit. checkRefunds posts the user id, and askServer hands a good reply to applyRefund. That
 * method's result decides whether the caller's callback runs, and after a credit it sends the same
 * id to a second path.
 */
#include "online/server/refound_manager.h"

#include "core/player/player.h"
#include "core/services/stats_manager.h"
#include "engine/inject/container.h"
#include "online/server/server_call.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/url.h"

namespace quillo {
namespace {

constexpr std::string_view kPollPath = "/aaa/";
constexpr std::string_view kAcknowledgePath = "/ccc/";

platform::HttpRequest refundRequest(std::string_view path, const std::string& userId) {
    return platform::HttpRequest::post(platform::serviceUrl(platform::settings().refundUrl, path),
                                       platform::Form().add("ID", userId));
}

}  // namespace

void RefoundManager::inject(engine::Injector& injector) {
    injector(player);
    injector(statsManager);
}

engine::Routine RefoundManager::checkRefunds(engine::Callback callback, engine::Callback failedCallback) {
    const auto read = [this](const platform::HttpResponse& reply) { return applyRefund(reply.body); };
    return askServer(refundRequest(kPollPath, statsManager->getUserId()), read, std::move(callback),
                     std::move(failedCallback));
}

bool RefoundManager::applyRefund(std::string_view reply) {
    const auto fields = engine::split(reply, ';');
    // Anything but a filled "rf" reply counts as nothing owed and still succeeds, while "rf;25"
    // goes on to credit 25.
    if (fields.size() < 2 || fields[0] != "rf" || engine::trim(fields[1]).empty()) return true;
    const auto gems = platform::parseInt(fields[1]);
    // Leaving here keeps an unreadable amount from being credited or acknowledged.
    if (!gems) return false;
    player->AddGems(*gems);
    DeleteRefunds();
    return true;
}

void RefoundManager::DeleteRefunds() {
    platform::http().sendAndForget(refundRequest(kAcknowledgePath, statsManager->getUserId()));
}

}  // namespace quillo
