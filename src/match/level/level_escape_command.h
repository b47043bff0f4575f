#pragma once

namespace quillo {

namespace engine {
class Injector;
}

class Player;

/// Charges a life for leaving a level, unless infinite lives are running.
class LevelEscapeCommand {
public:
    void inject(engine::Injector& injector);
    void Execute();

private:
    Player* player = nullptr;
};

}  // namespace quillo
