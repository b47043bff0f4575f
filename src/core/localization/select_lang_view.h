#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

namespace engine {
class ToggleGroup;
}

/// The language popup. Each of its toggles is named after a locale.
class SelectLangView final : public PopupView {
public:
    void describe(engine::Fields& fields) override;

    /// Switches to the language whose toggle is on. The popup stays open.
    void OnLangSelect();

private:
    void onStart() override;

    engine::Handle<engine::ToggleGroup> toggleGroup;
};

}  // namespace quillo
