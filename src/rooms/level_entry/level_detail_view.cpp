/*
 * Presents a level and starts it once a request has been granted. OnPlay only executes the request
 * command; its answer comes back through Update, which closes the popup and leaves LoadLevel to
 * run as the callback of Hide. The level number is taken from the player in Show and kept, so the
 * level loaded is the one that was displayed.
 */
#include "rooms/level_entry/level_detail_view.h"

#include "core/loading/loading_view.h"
#include "core/localization/quillo_text_localization.h"
#include "core/player/player.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "match/hud/objective_abstract_view.h"
#include "match/pre_level/booster_button_view.h"
#include "online/friend_scores/friend_score_section_view.h"
#include "online/social/facebook_manager.h"
#include "rooms/level_entry/level_load_command.h"
#include "rooms/level_entry/level_request_command.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

void LevelDetailView::inject(engine::Injector& injector) {
    PopupView::inject(injector);
    injector(levelRequestCommand);
    injector(levelLoadCommand);
    injector(facebookManager);
}

void LevelDetailView::describe(engine::Fields& fields) {
    PopupView::describe(fields);
    fields.required("levelText", levelText);
    fields.required("playButtonText", playButtonText);
    fields.field("boosterButtonViews", boosterButtonViews);
    fields.field("friendScoreSectionView", friendScoreSectionView);
    fields.field("inviteButton", inviteButton);
    fields.handler("OnPlay", this, &LevelDetailView::OnPlay);
    fields.handler("InviteFacebookFriends", this, &LevelDetailView::InviteFacebookFriends);
}

void LevelDetailView::onStart() {
    ObjectiveAbstractView::InitCurrent(ObjectivePlaceType::LEVELDETAILPLACE);
    // Without this the popup would not hear the request's result, and OnPlay would lead nowhere.
    levelRequestCommand->Attach(this);
}

void LevelDetailView::ShowOnOpen(Player& player, const PopupArgument& /*argument*/, engine::Callback /*onShown*/) {
    Show(player, true);
    player.RefreshBoosterAssets();  // which gives the booster buttons their counts
}

void LevelDetailView::Show(const Player& player, bool isPlay) {
    constexpr int kLastLevelWithoutBoosters = 9;
    levelNumber = player.LevelNumber;
    levelText->SetText("Level {0}", levelNumber);
    isReplay = !isPlay;
    // Otherwise the button keeps the text it already has.
    if (isReplay) playButtonText->SetText("REPLAY");
    VoskUtil::SetActive(inviteButton, FacebookManager::IsLoggedIn());
    Show();
    // A last played level of 9 still locks the booster buttons, and 10 leaves them as they are.
    if (player.LastPlayedLevelNumber > kLastLevelWithoutBoosters) return;
    for (const auto& button : boosterButtonViews) button->Lock();
}

void LevelDetailView::OnCancel() {
    // Leaving before the base class is called is what keeps a replay open.
    if (isReplay) return;
    PopupView::OnCancel();
    if (FriendScoreSectionView* strip = friendScoreSectionView) {
        const auto scrollTo = [strip](float position) { strip->SetScrollPosition(position); };
        // Scrolls the friend strip back to 0 in the time the popup takes to close.
        tween::value(*strip, strip->ScrollPosition(), 0, CLOSING_DURATION, scrollTo).ease(engine::Ease::InExpo);
    }
}

void LevelDetailView::OnPlay() {
    levelRequestCommand->Execute();
}

void LevelDetailView::Update(ObservationSubjectInterface* theChangedSubject) {
    // Once the popup is closing, further notifications are ignored, so a repeated success cannot
    // load the level twice.
    if (theChangedSubject != levelRequestCommand || isClosing()) return;
    // With any other result the popup stays open, and Play can be tapped again.
    if (levelRequestCommand->GetResult() != LevelRequestCommand::Result::SUCCEED) return;
    Hide([this] { LoadLevel(); });
    LoadingView::SetVisible(true);
}

void LevelDetailView::LoadLevel() {
    // The room is unloaded before the next scene is requested; with no room root, loading starts
    // directly.
    if (QuilloRoomRoot::instance) QuilloRoomRoot::instance->UnloadCurrentRoom();
    levelLoadCommand->Execute(levelNumber);
}

void LevelDetailView::InviteFacebookFriends() {
    facebookManager->InviteFriends();
}

}  // namespace quillo
