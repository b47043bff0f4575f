#pragma once

#include <vector>

#include "core/observation_subject.h"
#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class LevelEscapeCommand;
class ModelInterface;
class PlayerLife;

/// Takes a life as it opens, shows the hearts that are left and offers a replay.
class LevelFailedView final : public PopupView, public ObserverInterface {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown) override;
    using PopupView::Show;
    void Show(int levelNumber, int life);
    /// Every way out of it leaves the scene, so it brings up the loading screen.
    void Hide(engine::Callback callback = {}) override;

    void UpdateLife(int life);
    void Update(ObservationSubjectInterface* theChangedSubject) override;

    /// Asks for a replay; Replay follows if a life is left.
    void OnReplay();
    void Replay();
    void OnQuit();

private:
    void onStart() override;

    ModelInterface* modelInterface = nullptr;
    PlayerLife* playerLife = nullptr;
    LevelEscapeCommand* levelEscapeCommand = nullptr;

    engine::Handle<engine::Label> levelText;
    std::vector<engine::Handle<engine::Image>> hearts;
    int prevLife = 5;
};

}  // namespace quillo
