/*
 * Sends the player's message to the support service as a form post, with a summary of progress in
 * the address. `sendMessage` builds both parts, waits for `GetResponseData` to return, and lets
 * the response decide whether the popup closes or the notice appears. The player must have been
 * injected and the fields described before a message can be sent.
 */
#include "online/feedback/contact_us_view.h"

#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/ui/text_input.h"
#include "online/server/database_manager.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace quillo {
namespace {

constexpr float kTimeoutSeconds = 90;

// Both strings are taken by value and moved into the request, so the caller's copies are not tied
// to it.
platform::HttpResponse GetResponseData(std::string body, std::string url) {
    return platform::http().perform({.url = std::move(url),
                                     .method = platform::HttpMethod::Post,
                                     .body = std::move(body),
                                     .headers = {{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"},
                                                 {"Connection", "keep-alive"},
                                                 {"paramaters", "no-cache"}},
                                     .timeoutSeconds = kTimeoutSeconds});
}

}  // namespace

void ContactUsView::inject(engine::Injector& injector) {
    // The base class injects its own dependencies first; `player` is then used by `playerState`
    // without a null check.
    PopupView::inject(injector);
    injector(player);
}

void ContactUsView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("message", message);
    fields.required("notSentNotice", notSentNotice);
    fields.handler("sendMessage", this, &ContactUsView::sendMessage);
}

void ContactUsView::sendMessage() {
    const std::string url =
        platform::serviceUrl(platform::settings().supportUrl, "/message.php?type=home&info=" + playerState());
    // The form encodes the text to match the `Content-Type` header, so an `&` or `=` typed by the
    // player stays inside `txt`.
    const auto response = GetResponseData(platform::Form().add("txt", message->text()).encoded(), url);
    // The body is logged only when there is a status. An "H" in front marks a response that was
    // not a success.
    if (response.status != 0) engine::log::debug("[ContactUs] {}{}", response.ok() ? "" : "H", response.body);

    // Set on every attempt, so a notice left by a failed attempt disappears when a retry succeeds.
    notSentNotice->setActive(!response.ok());
    if (response.ok()) {
        OnCancel();
    } else {
        engine::log::warning("[ContactUs] The message was not sent. {}", response.error);
    }
}

// The keys are what the service receives and do not always match the names in the code: `BOWL` is
// sent as `BOOSTER_SUPER_COLOR`. Changing a key changes the request.
std::string ContactUsView::playerState() const {
    return platform::Form()
        .add("Room", player->CurrentRoomNumber())
        .add("level", player->LevelNumber)
        .add("GEMS", player->Gems())
        .add("COINS", player->Coins())
        .add("PRE_EXTRA_MOVE", player->GetBoosterAsset(BoosterType::PRE_LEVEL_EXTRA_MOVES))
        .add("BOOSTER_HUMMER", player->GetBoosterAsset(BoosterType::HUMMER))
        .add("BOOSTER_BRUSH", player->GetBoosterAsset(BoosterType::BRUSH))
        .add("BOOSTER_SUPER_COLOR", player->GetBoosterAsset(BoosterType::BOWL))
        .add("SAVED_TIME", DatabaseManager::stampSavedTime())
        .encoded();
}

}  // namespace quillo
