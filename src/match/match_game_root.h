#pragma once

#include "engine/inject/view.h"
#include "engine/scene/census.h"

namespace quillo {

class PopupCommand;

/// The root of the scene in which a level is played.
///
/// Template fields: `gGrid`, the board's node. Handlers: `OnSettingsMenuHome`.
class MatchGameRoot final : public engine::ContextView, public engine::Census<MatchGameRoot> {
public:
    static constexpr const char* SCENE = "match-game";

    /// Replaces the current scene, which may be a match scene too, by a new one for the loaded level.
    static void LoadScene();

    void describe(engine::Fields& fields) override;
    void inject(engine::Injector& in) override;

    /// Asks whether the player wants to quit the level.
    void OnSettingsMenuHome();

private:
    void onStart() override;

    PopupCommand* popup = nullptr;
    engine::Handle<engine::Node> gGrid;
};

}  // namespace quillo
