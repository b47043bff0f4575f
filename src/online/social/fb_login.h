#pragma once

#include "engine/base/event.h"

namespace quillo {

/// Starts the Facebook login with the permissions that the game needs.
class FBLogin {
public:
    /// Calls back however the login ends, unless `owner` has gone. Ask `platform::social()` whether it succeeded.
    static void PromptForLogin(const engine::Object& owner, engine::Callback callback = {});
};

/// Reports to Facebook.
class FBAppEvents {
public:
    static void LaunchEvent();
};

}  // namespace quillo
