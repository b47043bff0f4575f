#pragma once

#include "core/booster_type.h"

namespace quillo {

class ObservationSubjectInterface;

/// Goes back to the room scene, for the match scene when a level is left or cannot be played. app binds it.
class RoomSceneLoader {
public:
    virtual void LoadScene() = 0;

protected:
    ~RoomSceneLoader() = default;
};

/// The bonus room's coupons collected in this level, for the match scene's win; none while no bonus room is open.
/// app binds it.
class CollectedBeans {
public:
    virtual int GetAmount() const = 0;

protected:
    ~CollectedBeans() = default;
};

/// Which booster a shop has just sold, for the match's booster buttons, which observe it. The shops' command answers
/// it; app binds it.
class BoosterPurchases {
public:
    /// Notifies its observers after each purchase.
    virtual ObservationSubjectInterface& purchases() = 0;
    virtual BoosterType GetBoosterType() const = 0;

protected:
    ~BoosterPurchases() = default;
};

/// The level-detail popup that the match's popups open to offer a retry; the room game's popup is one.
class LevelRetryPopup {
public:
    /// Hides the mark of the lost life while lives are infinite.
    virtual void SetInfiniteLife(bool value) = 0;

protected:
    ~LevelRetryPopup() = default;
};

}  // namespace quillo
