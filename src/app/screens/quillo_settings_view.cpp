/*
 * Connects the settings popup's buttons to the player, popup, Facebook and cloud-save services.
 * Both an existing login, found when the client initialises, and a new one from the connection
 * button end in OnFacebookLoginComplete, which sets the indicator and then asks for a save sync.
 * Logging out runs through a polling routine instead. The three indicator nodes hold no state of
 * their own: they are set from what the client reports, except while a login is pending.
 */
#include "app/screens/quillo_settings_view.h"

#include "core/game_version.h"
#include "core/player/player.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/services/gdpr_utils.h"
#include "core/services/stats_manager.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "online/cloud/quillo_firebase.h"
#include "online/cloud/quillo_sync_request_popup_view.h"
#include "online/feedback/quillo_rate_us_util.h"
#include "online/social/fb_login.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/social.h"
#include "platform/url.h"

namespace quillo {

void QuilloSettingsView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(popup);
    injector(player);
    injector(statsManager);
}

void QuilloSettingsView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    sound.describe(fields);
    fields.field("onStarted", onStarted);
    // Required, because the methods below use these nodes without a null check.
    fields.required("RateUsButton", RateUsButton);
    fields.required("DataCollectionBtn", DataCollectionBtn);
    fields.required("FBGreen", FBGreen);
    fields.required("FBRed", FBRed);
    fields.required("FBYellow", FBYellow);
    fields.handler("OnFBConnectionPress", this, &QuilloSettingsView::OnFBConnectionPress);
    fields.handler("OnLanguagePress", this, &QuilloSettingsView::OnLanguagePress);
    fields.handler("OnRateUsClicked", this, &QuilloSettingsView::OnRateUsClicked);
    fields.handler("OnFeedBackClicked", this, &QuilloSettingsView::OnFeedBackClicked);
    fields.handler("OnInfoClicked", this, &QuilloSettingsView::OnInfoClicked);
    fields.handler("OnSupportClicked", this, &QuilloSettingsView::OnSupportClicked);
    fields.handler("OnDataCollectClicked", this, &QuilloSettingsView::OnDataCollectClicked);
    fields.handler("InitFBButton", this, &QuilloSettingsView::InitFBButton);
}

void QuilloSettingsView::onCreate() {
    // InitCallback runs only if the client still has to be initialised here. If it is already up,
    // opening the popup sends no launch event and asks for no sync.
    if (!platform::social().isInitialized()) platform::social().initialize([this] { InitCallback(); });
    if (GDPRUtils::IsNORateUse()) RateUsButton->setActive(false);
}

// Listeners of onStarted run last, so they find the sound toggles and the data-collection button
// already set.
void QuilloSettingsView::onStart() {
    sound.refresh();
    InitDataCollectionData();
    onStarted();
}

void QuilloSettingsView::InitDataCollectionData() {
    DataCollectionBtn->setActive(GDPRUtils::IsEUCountry());
}

// A login kept from before is handled like one just made, so the sync is requested without a
// press. The launch event goes out whether or not anyone is logged in.
void QuilloSettingsView::InitCallback() {
    engine::log::debug("InitCallback");
    FBAppEvents::LaunchEvent();
    if (!platform::social().isLoggedIn()) return;
    engine::log::debug("Already logged in");
    OnFacebookLoginComplete();
}

void QuilloSettingsView::InitFBButton() {
    SetStateUsLoggedIn(platform::social().isLoggedIn());
}

// Lights exactly one of green and red and clears yellow, so any call also ends the connecting
// state.
void QuilloSettingsView::SetStateUsLoggedIn(bool isLoggedIn) {
    FBGreen->setActive(isLoggedIn);
    FBRed->setActive(!isLoggedIn);
    FBYellow->setActive(false);
}

void QuilloSettingsView::OnFBConnectionPress() {
    if (platform::social().isLoggedIn()) {
        LogoutFacebook();
    } else {
        // Yellow stays on until OnFacebookLoginComplete resets the indicator.
        FBYellow->setActive(true);
        FBRed->setActive(false);
        FBLogin::PromptForLogin(*this, [this] { OnFacebookLoginComplete(); });
    }
}

void QuilloSettingsView::LogoutFacebook() {
    platform::social().logOut();
    engine::startRoutine(*this, CheckForSuccussfulLogout());
}

// Reads the login state again instead of assuming success: without a login the indicator falls
// back to red and no sync is requested.
void QuilloSettingsView::OnFacebookLoginComplete() {
    engine::log::debug("OnFacebookLoginComplete");
    InitFBButton();
    if (platform::social().isLoggedIn()) {
        RequestGameStateSync();
    } else {
        engine::log::debug("IsLoggedIn  = not");
    }
}

// Green stays lit until the client confirms the logout. If it is already logged out, the loop is
// skipped and red shows at once.
engine::Routine QuilloSettingsView::CheckForSuccussfulLogout() {
    constexpr float kPollInterval = 0.1f;
    while (platform::social().isLoggedIn()) co_await engine::seconds(kPollInterval);
    SetStateUsLoggedIn(false);
    QuilloFirebase::FacebookIsLoggedIn();
}

// A save found in the cloud is never overwritten here: the player is offered the choice, and
// background sync is not switched on. Only when none is stored does the current state become the
// cloud copy.
void QuilloSettingsView::RequestGameStateSync() {
    QuilloFirebase* cloud = QuilloFirebase::Instance();
    if (!cloud) return;
    cloud->FindGameStateAsync(engine::guarded(*this, [this, cloud](const std::optional<CloudGameState>& stored) {
        if (stored) return QuilloSyncRequestPopupView::Offer(*popup, *player, *stored);
        cloud->SaveCurrentGameState();
        QuilloFirebase::BackgroudSyncIsEnabled() = true;
    }));
}

void QuilloSettingsView::OnLanguagePress() {
    popup->Open(PopupType::DRAVIK_LANG_SELECT);
}

void QuilloSettingsView::OnFeedBackClicked() {
    popup->Open(PopupType::CONTACT_US);
}

void QuilloSettingsView::OnInfoClicked() {
    popup->Open(PopupType::DRAVIK_GAME_INFO);
}

void QuilloSettingsView::OnRateUsClicked() {
    engine::startRoutine(*this, QuilloRateUsUtil::OpenAndroidReview());
}

// Level 12, room 3, viewed flag 1 and version 1.0 give "L12R3U1V1.0EU" in the EU. Elsewhere the
// text starts with "id" and the player's ID, and has no "EU" at the end.
void QuilloSettingsView::OnSupportClicked() {
    const bool inEU = GDPRUtils::IsEUCountry();
    const int room = player->GetLastCompleteRoom();
    const int unlockViewed = platform::prefs().getInt(fmt::format("unlocking-room-viewed-{}", room));
    const std::string summary = fmt::format("{}L{}R{}U{}V{}{}", inEU ? "" : "id" + statsManager->getUIDView(),
                                            player->LevelNumber, room, unlockViewed, kGameVersion, inEU ? "EU" : "");
    // Encoded because a space or an ampersand would break the mailto query.
    platform::openUrl("mailto:?subject=" + platform::percentEncode(summary));
}

}  // namespace quillo
