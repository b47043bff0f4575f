#pragma once

#include "engine/inject/view.h"

namespace quillo {

/// The root of the splash scene. It starts the analytics and the Facebook client.
class SplashRoot final : public engine::ContextView {
private:
    void onCreate() override;
    /// Initialises the Facebook client if need be, and tells it that the game is in use.
    static void activateFacebook();
};

}  // namespace quillo
