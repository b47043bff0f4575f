#pragma once

#include <span>

#include "engine/base/event.h"
#include "engine/resources/template.h"
#include "match/board_screen.h"
#include "match/hud/goal_abstract_view.h"

namespace quillo {

namespace engine {
class AudioSource;
class Skeleton;
}  // namespace engine

/// A goal shown as a rival who laughs, is hurt and throws cages. No level uses him yet.
/// Template fields: `skeletonGraphic`, `sfxHit`, `sfxLaugh`, `cageTemplate`.
class HunterView final : public GoalAbstractView {
public:
    enum class State { IDLE, LAUGH, DAMAGE, ATTACK_01, ATTACK_02, DEFEAT };

    engine::Handle<BoardScreen> gridView;

    void describe(engine::Fields& fields) override;
    GoalViewType GetGoalViewType() const override { return GoalViewType::HUNTER; }

    /// IDLE and DEFEAT do not call back. Once defeated he plays nothing more, and always calls back at once.
    void Animate(State state, const engine::Callback& callBack = {});
    /// Calls back as each cage lands.
    void SpreadCages(std::span<const Token> elementTokenList, const engine::Callback& callBack);

private:
    void playOnce(std::string_view animation, engine::AudioSource* sound, const engine::Callback& onComplete);

    engine::Handle<engine::Skeleton> skeletonGraphic;
    engine::Handle<engine::AudioSource> sfxHit;
    engine::Handle<engine::AudioSource> sfxLaugh;
    engine::TemplateRef cageTemplate;
    bool defeated = false;
};

}  // namespace quillo
