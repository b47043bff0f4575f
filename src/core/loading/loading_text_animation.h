#pragma once

#include <cstddef>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace quillo {

/// Makes the label on its node read "Loading" with dots that come and go.
class LoadingTextAnimation final : public engine::Component {
private:
    void onEnable() override;
    void onDisable() override { stepping.stop(); }
    void step();
    void show(const char* dots);

    engine::Timer stepping;
    std::size_t nextState = 0;
};

}  // namespace quillo
