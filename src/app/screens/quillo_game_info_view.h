#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Label;
}

/// The popup that shows the game's version and how it treats the player's data.
class QuilloGameInfoView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

private:
    void onCreate() override;

    engine::Handle<engine::Label> versionText;
};

}  // namespace quillo
