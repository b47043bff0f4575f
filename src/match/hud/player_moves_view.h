#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/inject/view.h"

namespace quillo {

namespace engine {
class Label;
}

/// The moves counter. Template fields: `text`, and `gFiveMovesLeft`, a banner that starts active at scale 0.
class PlayerMovesView final : public engine::View {
public:
    /// Where the banner is parked, in its parent's units, once it has played.
    static constexpr Vec2 vTextPosOutsideScreen{0, 2000};

    void describe(engine::Fields& fields) override;

    void onPlayerMovesChanged(int playerMoves, bool moveByPlayer);
    void PlayParticle();
    /// At most once in a level.
    void PlayFiveMovesLeft();
    /// Flies a coin from the counter to a world point.
    void StartCoinFlight(Vec2 endPosition, engine::Callback onComplete);

private:
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Node> gFiveMovesLeft;
    int lastMovesAmount = 0;
};

}  // namespace quillo
