#pragma once

#include <fmt/core.h>

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace quillo {

namespace engine {
class Injector;
}

class IBoostable;
class IElement;
class Player;

/// Writes a line for each of the player's turns to its stream. The game gives it none: it is there for debugging.
class LevelLogService {
public:
    /// What the player did, and with what. The turn, the moves and the level are added when it is written.
    struct PlayerTurnMessage {
        std::string swap;
        std::string comment;
    };

    void inject(engine::Injector& injector);

    std::shared_ptr<std::ostream> OutputStream;

    void log(std::string_view message = {});
    template <class... Arguments>
    void logFormat(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        log(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    void logTimeStamp(std::string_view message);
    void logPlayerTurn(const PlayerTurnMessage& message);

    // Each of these writes nothing if an argument is null.
    void logElementSwap(const IElement* element1, const IElement* element2);
    void logBoosterActivationByTap(const IBoostable* booster);
    void logHeadBoosterHit(const IBoostable* handBooster, const IElement* element);

    /// "(row,column)", counted from 1.
    static std::string formatSwapElement(const IElement& element);

    /// The cell codes of the board in play, row by row; empty outside a level.
    static std::string formatGridLayout();

private:
    std::string toJson(const PlayerTurnMessage& message) const;

    Player* player = nullptr;
};

}  // namespace quillo
