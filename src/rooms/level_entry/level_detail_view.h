#pragma once

#include <vector>

#include "core/observation_subject.h"
#include "core/popups/popup_view.h"

namespace quillo {

class BoosterButtonView;
class FacebookManager;
class FriendScoreSectionView;
class LevelLoadCommand;
class LevelRequestCommand;
class QuilloTextLocalization;

/// The last screen before a level: its goals, the pre-level boosters and the Play button.
class LevelDetailView : public PopupView, public ObserverInterface {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    using PopupView::OnCancel;
    using PopupView::Show;
    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;
    /// Offers the player's chosen level. Without `isPlay` it is a replay, which cannot be cancelled.
    void Show(const Player& player, bool isPlay);
    void OnCancel() override;

    void OnPlay();
    void InviteFacebookFriends();
    void Update(ObservationSubjectInterface* theChangedSubject) override;

protected:
    void onStart() override;

private:
    void LoadLevel();

    LevelRequestCommand* levelRequestCommand = nullptr;
    LevelLoadCommand* levelLoadCommand = nullptr;
    FacebookManager* facebookManager = nullptr;

    engine::Handle<QuilloTextLocalization> levelText;
    engine::Handle<QuilloTextLocalization> playButtonText;
    std::vector<engine::Handle<BoosterButtonView>> boosterButtonViews;
    engine::Handle<FriendScoreSectionView> friendScoreSectionView;
    engine::Handle<engine::Node> inviteButton;  ///< optional; shown only to a player who has logged in
    int levelNumber = 0;
    bool isReplay = false;
};

}  // namespace quillo
