#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

class LevelEscapeCommand;
class ModelInterface;

/// Asks whether to leave a level, which costs a life.
class QuitLevelView final : public PopupView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void OnResume() { Hide(); }
    void OnQuit();

private:
    ModelInterface* modelInterface = nullptr;
    LevelEscapeCommand* levelEscapeCommand = nullptr;
};

}  // namespace quillo
