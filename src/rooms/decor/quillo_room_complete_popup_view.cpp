/*
 * Fills a popup with the finished room's client picture and reward, plays a sound with three
 * bursts of confetti, and on OK claims the reward. One table pairs each reward line's template
 * name with the Reward member it shows, so describe and onCreate walk the same index. The room
 * root supplies the data and takes the claim; without one the popup still opens and can be closed.
 */
#include "rooms/decor/quillo_room_complete_popup_view.h"

#include "core/audio/audio_manager.h"
#include "core/util/vosk_util.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rooms/quillo_room_root.h"

namespace quillo {

namespace {

/// The template field of each kind's line. That of its text is the same, followed by "Amount".
constexpr std::pair<const char*, int Reward::*> kRewardFields[] = {
    {"gemReward", &Reward::gemAmount},
    {"preboosterReward", &Reward::preboosterAmount},
    {"hammerReward", &Reward::hammerAmount},
    {"brushReward", &Reward::brushAmount},
    {"superColorReward", &Reward::PRE_LEVEL_SUPER_COLORSAmount},
    {"BOWLReward", &Reward::BOWLAmount},
};

}  // namespace

void QuilloRoomCompletePopupView::describe(engine::Fields& fields) {
    // The table's length and the header's kRewardKinds must change together, as both loops index
    // the table and rewardLines with one counter.
    static_assert(std::size(kRewardFields) == kRewardKinds);
    PopupView::describe(fields);
    fields.field("clientAvatar", clientAvatar);
    for (std::size_t kind = 0; kind < kRewardKinds; ++kind) {
        // For example, "gemReward" names the line and "gemRewardAmount" its text.
        const std::string name = kRewardFields[kind].first;
        fields.field(name, rewardLines[kind].line);
        fields.field(name + "Amount", rewardLines[kind].amount);
    }
    fields.field("confetty1", confetty[0]);
    fields.field("confetty2", confetty[1]);
    fields.field("confetty3", confetty[2]);
    fields.handler("OnOK", this, &QuilloRoomCompletePopupView::OnOK);
}

void QuilloRoomCompletePopupView::onCreate() {
    if (const QuilloRoomRoot* root = QuilloRoomRoot::instance) {
        VoskUtil::SetSprite(clientAvatar, root->GetClientAvatar());
        const Reward reward = root->GetRoomReward();
        for (std::size_t kind = 0; kind < kRewardKinds; ++kind) {
            const int amount = reward.*kRewardFields[kind].second;
            // A kind with nothing to give hides its whole line: 3 shows "+3", while 0 hides the
            // line, though its text is still set.
            VoskUtil::SetActive(rewardLines[kind].line, amount > 0);
            VoskUtil::ChangeText(rewardLines[kind].amount, "+" + std::to_string(amount));
        }
    }
    engine::startRoutine(*this, playStartFX());
}

engine::Routine QuilloRoomCompletePopupView::playStartFX() {
    constexpr float kFirstBurstDelay = 0.7f;
    constexpr float kBurstInterval = 0.2f;
    AudioManager::Play(SFX::Type::ROOMFINISH);
    co_await engine::seconds(kFirstBurstDelay);
    for (bool first = true; const auto& burst : confetty) {
        // No wait comes before the first burst, so the three fall at about 0.7, 0.9 and 1.1
        // seconds. An unset burst still takes up its interval, which leaves the others on time.
        if (!std::exchange(first, false)) co_await engine::seconds(kBurstInterval);
        if (burst) burst->play();
    }
}

void QuilloRoomCompletePopupView::OnOK() {
    QuilloRoomRoot* root = QuilloRoomRoot::instance;
    if (!root) return Hide();
    // Read before the claim, so that the choice of what follows does not depend on anything the
    // claim changes. After the popup has hidden, a bonus room leads to LoadRoom and another room
    // to the room list.
    const bool wasBonusRoom = root->IsBonusRoom();
    root->ClaimRoomReward();
    Hide([root, wasBonusRoom] { wasBonusRoom ? root->LoadRoom() : root->ShowRoomList(); });
}

}  // namespace quillo
