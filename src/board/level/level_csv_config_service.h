#pragma once

#include "board/level/level_config.h"
#include "board/level/level_config_service.h"

namespace quillo {

namespace engine {
class ContextView;
class Injector;
}  // namespace engine

class Board;
class HandBoosterAssetsInterface;

/// Starts the loaded level, whose layout is one record of comma-separated cell descriptors.
class LevelCSVConfigService final : public ILevelConfigService {
public:
    void inject(engine::Injector& injector);

    /// Does nothing in a context that has no view.
    void request() override;
    void onComplete(std::function<void(bool built)> onCompleteAction) override {
        onCompleteHandler = std::move(onCompleteAction);
    }

    /// What `request` does after its wait, but for the callback. Logs why when it gives false.
    bool startLevel();
    /// Only sets the colours and builds the board. Logs why when it gives false.
    bool LoadGrid();

private:
    void configureSpawnableMechanic(const SpawnableMechanic& data);
    void configureSurpriseMechanic(const SurpriseBoxMechanic& data);
    void createHandBoosterAssets(int levelNumber);

    engine::ContextView* contextView = nullptr;
    Board* board = nullptr;
    HandBoosterAssetsInterface* handBoosterAssets = nullptr;
    std::function<void(bool)> onCompleteHandler;
};

}  // namespace quillo
