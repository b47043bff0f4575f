#pragma once

#include "core/popups/popup_view.h"

namespace quillo {

class ModelInterface;

/// A plain end of a level: retry, or cancel to go back to the room. No kind of popup uses it.
class GameOverView final : public PopupView {
public:
    void inject(engine::Injector& in) override;
    void describe(engine::Fields& fields) override;

    void OnRetry() { Hide(); }
    using PopupView::OnCancel;
    void OnCancel(engine::Callback callback) override;

private:
    ModelInterface* modelInterface = nullptr;
};

}  // namespace quillo
