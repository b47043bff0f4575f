/*
 * Holds back the Play button until the stored consent answers allow it. CheckGDPR either goes
 * straight on to initFB and InitGDPR or waits for the acceptance click, which leads to the same
 * two calls. InitGDPR then shows Play or the data-collection prompt, and answering the prompt
 * brings Play back. Apart from this gate, the settings button folds the two sound toggles out and
 * in.
 */
#include "app/screens/splash_view.h"

#include "core/services/gdpr_utils.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "platform/social.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

namespace {

// Measured from the parent's corner; AnimateButton converts them to offsets from its centre.
constexpr Vec2 BGM_BTN_VIEW_POSITION{135, 65};
constexpr Vec2 SFX_BTN_VIEW_POSITION{65, 135};
constexpr float kFoldDuration = 0.25f;
constexpr float kPlayDelay = 0.1f;

}  // namespace

void SplashView::describe(engine::Fields& fields) {
    sound.describe(fields);
    fields.required("onShown", onShown);
    fields.required("playButton", playButton);
    fields.required("privacyAndTermUseAccept", privacyAndTermUseAccept);
    fields.required("privacyPolicy", privacyPolicy);
    fields.required("termsOfUse", termsOfUse);
    fields.required("gdprPopup", gdprPopup);
    fields.field("analyticsObjects", analyticsObjects);
    fields.handler("CheckGDPR", this, &SplashView::CheckGDPR);
    fields.handler("inidSoundButtons", this, &SplashView::inidSoundButtons);
    fields.handler("OnPrivacyAndTermUseAcceptClick", this, &SplashView::OnPrivacyAndTermUseAcceptClick);
    fields.handler("AcceptDataCollecting", this, &SplashView::AcceptDataCollecting);
    fields.handler("DeclineDataCollecting", this, &SplashView::DeclineDataCollecting);
    fields.handler("OnPrivacyClicked", this, &SplashView::OnPrivacyClicked);
    fields.handler("OnTermUseClicked", this, &SplashView::OnTermUseClicked);
    fields.handler("OnDocumentClosed", this, &SplashView::OnDocumentClosed);
    fields.handler("OnSettingsClicked", this, &SplashView::OnSettingsClicked);
}

void SplashView::onCreate() {
    playButton->onClick.subscribe(*this, [this] { OnPlayButtonClick(); }, "OnPlayButtonClick");
}

// Play is hidden explicitly on the waiting path, and InitGDPR decides later whether it returns.
void SplashView::CheckGDPR() {
    if (GDPRUtils::GetPravicyAndTermAccepted() != 0) {
        initFB();
        InitGDPR();
    } else {
        SetPlayActive(false);
        privacyAndTermUseAccept->setActive(true);
    }
}

void SplashView::OnPrivacyAndTermUseAcceptClick() {
    initFB();
    GDPRUtils::SetPravicyAndTermAccepted();
    privacyAndTermUseAccept->setActive(false);
    InitGDPR();
}

void SplashView::initFB() {
    platform::Social& facebook = platform::social();
    if (facebook.isInitialized()) return facebook.activateApp();
    facebook.initialize([&facebook] {
        if (facebook.isInitialized()) {
            facebook.activateApp();
        } else {
            engine::log::info("Failed to Initialize the Facebook SDK");
        }
    });
}

// Outside the EU the analytics objects start here without a prompt.
void SplashView::InitGDPR() {
    if (!GDPRUtils::IsEUCountry()) {
        for (engine::Node* analytics : analyticsObjects) {
            engine::log::debug("[SplashView] {} starts", analytics->name);
            analytics->setActive(true);
        }
    }
    // An EU player who has not answered gets the prompt and no Play button. An EU player who has
    // answered, or a player elsewhere, gets Play and no prompt.
    const bool mustAsk = GDPRUtils::IsEUCountry() && GDPRUtils::GetGDPRShowed() == 0;
    gdprPopup->setActive(mustAsk);
    SetPlayActive(!mustAsk);
}

void SplashView::answerDataCollecting(bool accepted) {
    GDPRUtils::SetOPTOUTDataCollecting(accepted);
    // Recorded so that InitGDPR does not ask again on a later visit.
    GDPRUtils::SetGDPRShowed();
    gdprPopup->setActive(false);
    SetPlayActive(true);
}

// Shows exactly one of the two documents and the acceptance panel; null means that no document is
// open and brings the panel back.
void SplashView::showDocument(const engine::Node* document) {
    privacyPolicy->setActive(document == privacyPolicy);
    termsOfUse->setActive(document == termsOfUse);
    privacyAndTermUseAccept->setActive(!document);
}

bool SplashView::SetPlayActive(bool value) {
    const bool wasActive = playButton->node().activeSelf();
    playButton->node().setActive(value);
    return wasActive;
}

void SplashView::OnPlayButtonClick() {
    engine::after(*this, kPlayDelay, QuilloRoomRoot::LoadScene);
}

void SplashView::OnSettingsClicked() {
    if (isVisible) {
        HideSettings();
    } else {
        ShowSettings();
    }
}

// The nodes are activated before they move, because HideSettings leaves them inactive.
void SplashView::ShowSettings() {
    for (const auto& [button, position] : {std::pair{&sound.toggleBGM->node(), BGM_BTN_VIEW_POSITION},
                                           std::pair{&sound.toggleSFX->node(), SFX_BTN_VIEW_POSITION}}) {
        button->setActive(true);
        AnimateButton(*button, position, Ease::OutBack);
    }
    isVisible = true;
}

// Each button is switched off only when its tween completes, so the fold stays visible. isVisible
// changes at once, so a press during the fold reverses it.
void SplashView::HideSettings() {
    for (engine::Node* button : {&sound.toggleBGM->node(), &sound.toggleSFX->node()}) {
        AnimateButton(*button, Vec2(0), Ease::InBack, [button] { button->setActive(false); });
    }
    isVisible = false;
}

// With a parent of 100 by 100, the target (135, 65) becomes (85, 15), and (0, 0) becomes (-50,
// -50), the corner where the buttons fold away.
void SplashView::AnimateButton(engine::Node& gButton, Vec2 anchoredPos, Ease easeType, engine::Callback callback) {
    // A quick second press can find the last tween still running, and two would pull the button in
    // different directions.
    tween::kill(gButton);
    tween::moveLocal(gButton, anchoredPos - gButton.parent()->size() / 2.0f, kFoldDuration)
        .ease(easeType)
        .onComplete(std::move(callback));
}

}  // namespace quillo
