#pragma once

#include <vector>

namespace quillo {

namespace engine {
class Injector;
}

class DatabaseManager;
class Player;

/// Pays three of the coin chest's ten slots, drawn at random.
class GetRewardsFromCoinChestCommand {
public:
    void inject(engine::Injector& injector);
    /// The slots, from 0, in the order in which they were drawn.
    std::vector<int> Execute();

private:
    Player* player = nullptr;
    DatabaseManager* databaseManager = nullptr;
};

}  // namespace quillo
