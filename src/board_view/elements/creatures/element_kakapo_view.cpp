/*
 * Dresses the parrot by colour and returns it to its still idle after a move or a flap. When
 * destroyed it flies off first, and onFinishDestroying follows at the end of the flight.
 */
#include "board_view/elements/creatures/element_kakapo_view.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {
namespace {

constexpr std::string_view kIdle = "Idle Still";

}  // namespace

void ElementKakapoView::init(const ElementData& data) {
    ElementWingedView::init(data);
    const auto color = static_cast<KakapoColor>(data.color);
    // Any value other than BLUE or TEAL gets the magenta skin.
    if (skeleton)
        skeleton->setSkin(color == KakapoColor::BLUE ? "Blue" : color == KakapoColor::TEAL ? "Teal" : "Magenta");
}

void ElementKakapoView::OnBeginMoving(const engine::Tween& sequence, bool isWaterTrack) {
    ElementWingedView::OnBeginMoving(sequence, isWaterTrack);
    play("Move", [this] { play(kIdle); });
    node().moveLast();
}

void ElementKakapoView::OnSelectedSpecial() {
    // Flaps from the still idle alone, so repeated taps neither restart a flap nor cut the "Move"
    // animation short.
    if (isPlaying(kIdle)) play("Flap Tap", [this] { play(kIdle); });
}

void ElementKakapoView::OnSwapRefusedSpecial() {
    OnSelectedSpecial();
}

void ElementKakapoView::startDestroying() {
    flyOff("Move", [this] { onFinishDestroying(); });
}

}  // namespace quillo
