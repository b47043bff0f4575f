#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace quillo {

/// The developer's button, which logs what is in memory and toggles a panel. Handler: `OnShowDebugClick`.
class QuilloRoomDebugMode final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void OnShowDebugClick();

    static double ConvertBytesToMegabytes(std::int64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

private:
    engine::Handle<engine::Node> debugPanel;
    bool showDebug = false;
};

}  // namespace quillo
