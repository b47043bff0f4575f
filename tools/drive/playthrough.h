#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace quillo {

class Driver;
class QuilloRoomRoot;
class QuilloRoomStuffView;

/// A patient player who goes through the whole game by taps alone: plays the next level, buys what the coins allow,
/// claims every gift, and waits for lives instead of buying them. Throws DriverError where there is no way on.
class Playthrough {
public:
    explicit Playthrough(Driver& driver) : driver(driver) {}

    /// Does the next thing, chosen from what is on the screen, and lets it settle.
    void step();

    /// The level that Play would open.
    static int nextLevel();
    /// Whether the game has said that there are no more levels.
    bool sawTheEnd() const { return popupsSeen.contains("DRAVIK_MAP_ROOM_COMING_SOON"); }

    /// How often each kind of popup has been answered.
    std::map<std::string, int> popupsSeen;
    /// The rooms whose reward has been claimed, each with the next level at that time.
    std::map<std::string, int> roomsFinished;
    int gamesPlayed = 0;
    int itemsBought = 0;
    int bonusItemsBought = 0;

private:
    bool tapAny(std::initializer_list<std::string> targets);
    void mustTap(std::initializer_list<std::string> targets);
    void answer(const std::string& popup);
    void decorate(QuilloRoomRoot& root);
    static const QuilloRoomStuffView* affordableItem(const QuilloRoomRoot& root);

    Driver& driver;
    int lastBonusVisit = 0;
    int stepsWithoutProgress = 0;
};

}  // namespace quillo
