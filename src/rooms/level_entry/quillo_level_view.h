#pragma once

#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class Image;
class Label;
}  // namespace engine

class GameOverCommand;
class ModelInterface;
class Player;
class PopupCommand;

/// The header of the match scene: the level's number and a button to quit. With QUILLO_DEBUG=1 the key Z wins the
/// level and R restarts it. Template fields: `levelText`, `word` (the label before the number, which is then centred
/// with it), `background`. Handler: `OnLevelRollbackButtonClicked`.
class QuilloLevelView final : public engine::View {
public:
    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;
    void OnLevelRollbackButtonClicked();

private:
    void onStart() override;
    void onUpdate() override;
    void CentreHeading();

    ModelInterface* modelInterface = nullptr;
    PopupCommand* popupCommand = nullptr;
    GameOverCommand* gameOverCommand = nullptr;
    Player* player = nullptr;
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Label> word;
    engine::Handle<engine::Image> background;
};

}  // namespace quillo
