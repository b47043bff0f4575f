#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

class PopupCommand;

/// Says that no move is possible. Both its buttons lead to a retry that costs no life.
class NoMoreAvailableShufflesView final : public PopupView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void OnOkay();
    void OnClose();

private:
    PopupCommand* popupCommand = nullptr;
};

}  // namespace quillo
