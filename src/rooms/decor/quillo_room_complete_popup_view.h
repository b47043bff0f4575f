#pragma once

#include <array>

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

/// Celebrates a finished room and shows its reward. OK claims it and moves on to the next room. Handler: `OnOK`.
class QuilloRoomCompletePopupView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    void OnOK();

private:
    static constexpr std::size_t kRewardKinds = 6;

    struct RewardLine {
        engine::Handle<engine::Node> line;
        engine::Handle<engine::Label> amount;
    };

    void onCreate() override;
    engine::Routine playStartFX();

    engine::Handle<engine::Image> clientAvatar;
    std::array<RewardLine, kRewardKinds> rewardLines;
    std::array<engine::Handle<engine::ParticleSystem>, 3> confetty;
};

}  // namespace quillo
