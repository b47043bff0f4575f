#pragma once

#include <vector>

#include "core/popups/popup_view.h"
#include "engine/routine/routine.h"

namespace quillo {

namespace engine {
class AudioSource;
class ParticleSystem;
class Skeleton;
}  // namespace engine

/// The prize of the coin quest: a gift box that a tap opens. Handler: `OnGiftBoxClicked`.
class CoinQuestCongratsView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;
    /// Only the first tap counts.
    void OnGiftBoxClicked();

    using PopupView::OnCancel;
    void OnCancel(engine::Callback callback) override;

private:
    engine::Routine reveal();
    void lightShines();
    void throwItem(int index);

    engine::Handle<engine::Skeleton> skeletonGraphic;
    std::vector<engine::Handle<engine::Node>> gShines;
    std::vector<engine::Handle<engine::Node>> gItems;
    engine::Handle<engine::Node> gButton;
    std::vector<engine::Handle<engine::ParticleSystem>> psConfettis;
    engine::Handle<engine::Node> gDescription;
    engine::Handle<engine::AudioSource> sfxOpen;
    std::vector<engine::Handle<engine::AudioSource>> sfxMatches;  ///< one for each item
    bool opened = false;
};

}  // namespace quillo
