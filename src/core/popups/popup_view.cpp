/*
 * Scales, places, opens and closes popups according to alignType. AdjustLayout sets the node's
 * scale first, restingPosition computes from that scale, and Show animates to the result. Hide
 * goes through beginClosing, which lets the first closing pass and refuses later ones, to
 * finishClosing, which takes the popup off the stack, destroys its node and calls back. The flags
 * opening and isDestroying tell delayed callbacks and the resize handler which phase the popup is
 * in, and holdsShroud pairs a share taken from QuilloShroudView with one release.
 */
#include "core/popups/popup_view.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_stack.h"
#include "core/popups/quillo_shroud_view.h"
#include "core/util/utils.h"
#include "core/util/vosk_util.h"
#include "engine/inject/container.h"
#include "engine/resources/fields.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace quillo {

namespace {

using AlignType = PopupView::AlignType;

constexpr std::pair<std::string_view, AlignType> kAlignTypes[] = {
    {"CENTER", AlignType::CENTER},
    {"LEFT", AlignType::LEFT},
    {"RIGHT", AlignType::RIGHT},
    {"LEFT_AND_RIGHT", AlignType::LEFT_AND_RIGHT},
    {"STRETCH_HORIZONTALLY", AlignType::STRETCH_HORIZONTALLY},
    {"MAIN_MENU", AlignType::MAIN_MENU},
    {"GEM_SHOP", AlignType::GEM_SHOP},
    {"ONE", AlignType::ONE},
};

// Heights, as fractions of the canvas's.
constexpr float kCenteredHeight = 0.8f;
// A canvas 900 high gives a banner of max(400, 360) = 400, one 1200 high gives 480.
constexpr float kBannerHeight = 0.4f;
constexpr float kMinBannerHeight = 400;  // canvas units
constexpr float kLandscapeMenuScale = 1.5f;
constexpr Vec2 kStretchedBannerPosition{0, -50};
constexpr Color kVeilColor{0.14f, 0.07f, 0.18f, 0.55f};

/// Fills the canvas's width on both sides of a banner's background.
void layOutSides(const engine::Node& background, Vec2 fullSize) {
    const float middle = background.size().x;
    // A full width of 2000 and a middle of 1200 leave 400 for a side, centred at -800 and 800, so
    // the outer edges lie at -1000 and 1000.
    const float side = (fullSize.x - middle) / 2;
    for (const auto& [name, direction] : {std::pair{"Left Side", -1.0f}, std::pair{"Right Side", 1.0f}}) {
        if (engine::Node* part = background.find(name)) {
            part->setSize({side, fullSize.y});
            part->setLocalPosition({direction * (middle + side) / 2, 0});
        }
    }
}

std::vector<GemMeterInterface*> gemMeters() {
    return engine::stage().findAll<GemMeterInterface>(engine::Search::All);
}

}  // namespace

void PopupView::inject(engine::Injector& injector) {
    injector(popups);
}

void PopupView::describe(engine::Fields& fields) {
    fields.choice("alignType", alignType, kAlignTypes);
    fields.handler("OnCancel", [this] { OnCancel(); });
}

// Has to come before Show, which takes the node's scale as given, both for the resting place and
// as the size that a banner grows to.
void PopupView::init() {
    AdjustLayout();
}

void PopupView::onDestroy() {
    popups->remove(*this);
    // The veil is a sibling of the popup's node, not a child, so it does not go with the node.
    if (veil) veil->destroy();
    // Releases the share of a popup that is destroyed without sliding out; SlideOut clears the
    // flag when it has released the share itself.
    if (std::exchange(holdsShroud, false)) QuilloShroudView::FadeOut();
}

void PopupView::onCanvasResized() {
    if (veil) veil->setSize(canvasSize());
    if (isDestroying) return;
    // The opening animation has an end position or scale worked out for the old canvas and would
    // overwrite a new layout, so finishOpening calls this method again.
    if (opening) {
        resizedWhileOpening = true;
        return;
    }
    AdjustLayout();
    if (alignType != AlignType::GEM_SHOP) node().setLocalPosition(restingPosition());
}

Vec2 PopupView::canvasSize() const {
    const engine::Node* canvas = PopupCommand::GetPopupParent();
    return canvas ? canvas->size() : engine::camera().canvasSize();
}

// A node without a size counts as large as the canvas, which also keeps the divisions in
// AdjustLayout away from zero.
Vec2 PopupView::ownSize() const {
    const Vec2 size = node().size();
    return size.x > 0 && size.y > 0 ? size : canvasSize();
}

void PopupView::AdjustLayout() {
    const Vec2 canvas = canvasSize();
    const Vec2 own = ownSize();
    // With a canvas 1000 high and a popup 800 high this is 1.25; CENTER takes 0.8 of it, a scale
    // of 1, and so covers 800 of the 1000.
    const float fullHeightScale = canvas.y / own.y;
    const float bannerScale = std::max(kMinBannerHeight, kBannerHeight * canvas.y) / own.y;
    engine::Node* background = node().find("Background");

    float scale = 1;
    switch (alignType) {
        case AlignType::CENTER:
            scale = kCenteredHeight * fullHeightScale;
            break;
        case AlignType::LEFT:
        case AlignType::RIGHT:
            scale = fullHeightScale;
            break;
        case AlignType::LEFT_AND_RIGHT:
            scale = bannerScale;
            // Children are scaled along with the popup, so a width meant to fill the canvas is
            // divided by the scale: 1500 at scale 0.5 becomes 3000.
            if (background) layOutSides(*background, {canvas.x / scale, own.y});
            break;
        case AlignType::STRETCH_HORIZONTALLY:
            // The second term keeps the popup within the canvas's width. For a popup of 1000 x 500
            // on a canvas of 800 x 1200 it is min(0.96, 0.8) = 0.8, and the background becomes 800
            // / 0.8 = 1000 wide.
            scale = std::min(bannerScale, canvas.x / own.x);
            if (background) background->setSize({canvas.x / scale, own.y});
            break;
        case AlignType::MAIN_MENU:
            scale = fullHeightScale * (Utils::IsLandscape() ? kLandscapeMenuScale : 1);
            for (const auto* scrollView : node().getAllInChildren<engine::ScrollView>()) {
                engine::Node& viewport = scrollView->viewport();
                // In landscape the menu is higher than the canvas, so the viewport is cut to what
                // shows: for a canvas 900 high and a menu 600 high the scale is 2.25 and the
                // viewport 400.
                viewport.setSize({viewport.size().x, canvas.y / scale});
            }
            break;
        case AlignType::GEM_SHOP:
        case AlignType::ONE:
            break;
    }
    node().setLocalScale(scale);
}

Vec2 PopupView::restingPosition() const {
    // Half the room left over. A popup 600 wide after scaling on a canvas of 1000 has a margin of
    // 200, and LEFT at -200 puts its edge at -500, the canvas's own. The margin is negative for a
    // popup larger than the canvas, and the edges still meet.
    const Vec2 margin = (canvasSize() - ownSize() * node().localScale()) / 2.0f;
    switch (alignType) {
        case AlignType::LEFT:
            return {-margin.x, 0};
        case AlignType::RIGHT:
            return {margin.x, 0};
        case AlignType::MAIN_MENU:
            return {-margin.x, margin.y};
        case AlignType::STRETCH_HORIZONTALLY:
            return kStretchedBannerPosition;
        default:
            return Vec2(0);
    }
}

void PopupView::ShowOnOpen(Player& /*player*/, const PopupArgument& /*argument*/, engine::Callback onShown) {
    Show(std::move(onShown));
}

void PopupView::Show(engine::Callback callback) {
    // A popup that is already closing stays closed, and the callback is dropped.
    if (isDestroying) return;
    AudioManager::Play(SFX::Type::POPUP_IN);
    coverPopupsBelow();

    const Vec2 rest = restingPosition();
    // Starts a whole canvas width away from the resting place. It moves the callback out, so it
    // may run once per Show.
    const auto slideFrom = [&](float side, Ease ease) {
        node().setLocalPosition(rest + Vec2(side * canvasSize().x, 0));
        SlideIn(rest, OPENING_DURATION, ease, std::move(callback));
    };
    switch (alignType) {
        case AlignType::CENTER:
        case AlignType::ONE:
            return slideFrom(-1, Ease::OutBack);
        case AlignType::LEFT:
        case AlignType::MAIN_MENU:
            return slideFrom(-1, Ease::OutSine);
        case AlignType::RIGHT:
            return slideFrom(1, Ease::OutSine);
        case AlignType::LEFT_AND_RIGHT:
        case AlignType::STRETCH_HORIZONTALLY: {
            // Read before the scale is set to 0, since this is the size to grow back to. This way
            // in takes no share of the shroud.
            const Vec2 fullScale = node().localScale();
            node().setLocalPosition(rest);
            node().setLocalScale(0);
            return ScaleIn(fullScale, OPENING_DURATION, Ease::OutBack, std::move(callback));
        }
        case AlignType::GEM_SHOP:
            return VoskUtil::Call(callback);
    }
}

// The shroud lies under every popup, so one that opens over another brings a veil of its own.
void PopupView::coverPopupsBelow() {
    // A popup on its way out does not count, so one that replaces it gets no veil.
    const auto staysOpen = [this](const PopupView* other) { return other != this && !other->isClosing(); };
    if (veil || std::ranges::none_of(popups->all(), staysOpen)) return;
    veil = &node().parent()->createChild(node().name + " Veil");
    // Taking the popup's own index and sorting order puts the veil directly beneath it, above the
    // popups that were there before.
    veil->setSiblingIndex(node().siblingIndex());
    veil->setSortingOrder(node().sortingOrder());
    veil->setSize(canvasSize());
    veil->add<engine::Image>().setColor(kVeilColor);
    veil->setOpacity(0);
    tween::fade(*veil, 1, QuilloShroudView::FADE_DURATION);
}

void PopupView::SlideIn(Vec2 endPosition, float duration, Ease easeType, engine::Callback callback) {
    // Set before the wait for the shroud, so that a resize during the fade is put off too.
    opening = true;
    auto slide = engine::guarded(*this, [=, this] {
        // The popup may have been closed while the shroud faded in; a slide started now would work
        // against the closing one.
        if (isDestroying) return;
        tween::moveLocal(node(), endPosition, duration).ease(easeType).onComplete(finishOpening(callback));
    });
    // A share is taken once, however often SlideIn runs. With usesSharedShroud cleared, the
    // exchange is not evaluated and no share is recorded.
    if (!usesSharedShroud || std::exchange(holdsShroud, true)) {
        slide();
    } else {
        QuilloShroudView::FadeIn(slide);
    }
}

void PopupView::ScaleIn(Vec2 toScale, float duration, Ease easeType, engine::Callback callback) {
    opening = true;
    tween::scale(node(), toScale, duration).ease(easeType).onComplete(finishOpening(std::move(callback)));
}

engine::Callback PopupView::finishOpening(engine::Callback callback) {
    return [this, callback = std::move(callback)] {
        // Cleared first, or onCanvasResized would put the layout off again. The callback comes
        // last and finds the popup laid out for the current canvas.
        opening = false;
        if (std::exchange(resizedWhileOpening, false)) onCanvasResized();
        VoskUtil::Call(callback);
    };
}

void PopupView::OnCancel() {
    // Goes through the virtual form with a callback, so an override of that form also handles the
    // button.
    OnCancel(onCancel);
}

void PopupView::OnCancel(engine::Callback callback) {
    Hide(std::move(callback));
}

void PopupView::Hide(engine::Callback callback) {
    AudioManager::Play(SFX::Type::POPUP_OUT);

    const Vec2 canvas = canvasSize();
    const auto slideTo = [&](Vec2 position, Ease ease) {
        SlideOut(position, CLOSING_DURATION, ease, std::move(callback));
    };
    // CENTER and ONE come in from one side and leave by the other, side popups go back the way
    // they came, and banners, which grew in place, leave vertically.
    switch (alignType) {
        case AlignType::CENTER:
        case AlignType::ONE:
            return slideTo({canvas.x, 0}, Ease::InBack);
        case AlignType::LEFT:
        case AlignType::MAIN_MENU:
            return slideTo(restingPosition() - Vec2(canvas.x, 0), Ease::InSine);
        case AlignType::RIGHT:
            return slideTo(restingPosition() + Vec2(canvas.x, 0), Ease::InSine);
        case AlignType::LEFT_AND_RIGHT:
        case AlignType::STRETCH_HORIZONTALLY:
            return slideTo({0, canvas.y}, Ease::InBack);
        case AlignType::GEM_SHOP:
            if (beginClosing()) finishClosing(callback);
            return;
    }
}

void PopupView::SlideOut(Vec2 toPos, float duration, Ease easeType, engine::Callback callback) {
    if (!beginClosing()) return;
    if (veil) tween::fade(*veil, 0, duration).ease(Ease::InQuad);
    tween::moveLocal(node(), toPos, duration).ease(easeType).onComplete([this, callback = std::move(callback)] {
        // The share is kept until the slide has ended. If it was the last one, the popup is
        // finished only after the shroud's fade, 0.25 s later.
        if (!std::exchange(holdsShroud, false)) return finishClosing(callback);
        QuilloShroudView::FadeOut(engine::guarded(*this, [this, callback] { finishClosing(callback); }));
    });
}

bool PopupView::beginClosing() {
    if (std::exchange(isDestroying, true)) return false;
    opening = false;
    // Stops an opening animation, which would otherwise move or scale the node together with the
    // closing one.
    tween::kill(node());
    node().add<engine::ControlLock>().locked = true;
    return true;
}

void PopupView::finishClosing(const engine::Callback& callback) {
    // Off the stack before the callback runs, so a callback that opens another popup does not meet
    // this one there.
    popups->remove(*this);
    node().destroy();
    // A popup's pictures, a shop's for one, are not kept for the rest of the scene.
    engine::stage().releaseUnusedAfterDestroying();
    VoskUtil::Call(callback);
}

void PopupView::SetGemMeterVisible(bool value) {
    for (GemMeterInterface* meter : gemMeters()) meter->SetVisible(value);
}

void PopupView::CoverGemMeters() {
    // Remembers whether this popup hid the meters, so that UncoverGemMeters leaves alone meters
    // that were hidden before. Pair each call with one to UncoverGemMeters.
    coversGemMeters = std::ranges::any_of(gemMeters(), &GemMeterInterface::IsVisible);
    if (coversGemMeters) SetGemMeterVisible(false);
}

void PopupView::UncoverGemMeters() {
    if (std::exchange(coversGemMeters, false)) SetGemMeterVisible(true);
}

void PopupView::GemMeterExecutePendingAnimationIfAny() {
    for (GemMeterInterface* meter : gemMeters()) meter->ExecutePendingAnimationIfAny();
}

}  // namespace quillo
