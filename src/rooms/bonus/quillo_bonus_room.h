#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "rooms/bonus/bonus_room_schedule.h"

namespace quillo {

namespace engine {
class Button;
class Label;
}  // namespace engine

enum class BonusRoomProgress {
    NONE,
    COMING_SOON,
    IN_ACTIVE,  ///< a bonus room is open
};

/// Announces, opens and ends the timed bonus rooms, and shows their part of the room's HUD.
///
/// The network's time decides when a room opens and the device's clock when it ends. A stored guard ends it at once if
/// that clock is set back.
///
/// Template fields, all optional: `CouponsMeter`, `EnterButton`, `ExitButton`, `ComingSoonButton`, `Countdown`,
/// `timer`. Handlers: `OnShowUI`, `OnHideUI`.
class QuilloBonusRoom final : public engine::Component, public BonusRoomSchedule {
public:
    /// None outside the room scene.
    static inline engine::Handle<QuilloBonusRoom> Instance;

    /// Outlasts the scene, so that a level knows whether to hand out coupons.
    static BonusRoomProgress& Progress();

    /// The room that is announced or open; empty if there is none.
    std::string CurrentRoomName;

    void describe(engine::Fields& fields) override;

    /// Brings the rooms up to date with the time.
    void StartChecking();
    /// The whole seconds until the announced room opens.
    std::int64_t comingSoonSeconds() const;

    /// False unless it is a bonus room that is open or complete.
    bool Enter(const std::string& roomName, bool forceEnter);
    void EnterBonusRoom() { Enter(CurrentRoomName, true); }
    void ExitBonusRoom();
    void OnComingSoonClick();

    /// Notes which room has come on screen.
    void SetEntered(bool value, const std::string& roomName);
    /// The bonus room on screen; empty in a main room.
    static std::string GetEntered();

    void OnShowUI() { InvalidateUIActive(); }
    void OnHideUI();

    /// Gives the first room one more minute.
    void SetActiveDuration_DEBUG();

private:
    void onCreate() override;
    void onStart() override { StartChecking(); }

    engine::Routine Checking();
    bool InvalidateActiveRoom();
    void InvalidateComingSoonRoom(std::optional<platform::Instant> now);
    void announce(const std::string& room, platform::Ticks span);
    void activate(const std::string& room, std::chrono::seconds remaining);
    void showActive(const std::string& room, platform::Instant expiry);
    void closeRoom(const std::string& room, bool expired);
    void SetDisabled();

    engine::Routine TickingComingSoon();
    engine::Routine TickingActive(platform::Instant expiry);
    bool opensWithinADay() const;
    void showTimeLeft(std::int64_t seconds);
    void InvalidateUIActive();

    engine::Handle<engine::Node> CouponsMeter;
    engine::Handle<engine::Button> EnterButton;
    engine::Handle<engine::Button> ExitButton;
    engine::Handle<engine::Button> ComingSoonButton;
    engine::Handle<engine::Node> Countdown;
    engine::Handle<engine::Label> timer;

    platform::Ticks comingSoonSpan{0};
    engine::RoutineHandle ticking;  ///< to the room's opening or to its end
};

}  // namespace quillo
