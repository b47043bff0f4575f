#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

/// The language popup. Each of its toggles is named after a locale.
class SelectLangView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

    /// Switches to the language whose toggle is on. The popup stays open.
    void OnLangSelect();

    /// The first toggle that is on; none before the player picks one.
    const engine::Toggle* GetSelectedTougle() const;

private:
    void onStart() override;

    engine::Handle<engine::ToggleGroup> toggleGroup;
};

}  // namespace quillo
