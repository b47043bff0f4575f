#pragma once

#include "core/booster_type.h"
#include "core/popups/popup_type.h"
#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/inject/view.h"
#include "engine/scene/canvas.h"
#include "engine/scene/census.h"

namespace quillo {

namespace engine {
enum class Ease;
}

class Player;
class PopupStack;

/// What popups ask of the scene's gem meters.
class GemMeterInterface {
public:
    virtual ~GemMeterInterface() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void ExecutePendingAnimationIfAny() = 0;
};

/// What the one who opens a popup hands to it. Only the booster shops read it: the kind that they sell.
struct PopupArgument {
    BoosterType booster = BoosterType::NONE;
};

/// A screen above the scene: it slides in over the shroud, and slides out once, ignoring its buttons from then on.
/// Template field: `alignType` (ONE by default). Handler: `OnCancel`.
///
/// A class that overrides one form of Show or OnCancel, or adds one, also says `using PopupView::...;`. Callbacks run
/// later, so guard one whose owner may go first.
class PopupView : public engine::View, public engine::Census<PopupView>, public engine::CanvasListener {
public:
    /// Where a popup rests, how it is scaled to the canvas and how it comes and goes. ONE is centred and unscaled;
    /// GEM_SHOP fills the screen and does not move.
    enum class AlignType { CENTER, LEFT, RIGHT, LEFT_AND_RIGHT, STRETCH_HORIZONTALLY, MAIN_MENU, GEM_SHOP, ONE };

    static constexpr float OPENING_DURATION = 0.5f;
    static constexpr float CLOSING_DURATION = 0.5f;

    void inject(engine::Injector& injector) override;
    void describe(engine::Fields& fields) override;

    /// Runs when PopupCommand has made the popup, before it is shown.
    virtual void init();

    /// How PopupCommand::Open shows the popup. One that needs the player's data or the opener's argument fills itself
    /// in here.
    virtual void ShowOnOpen(Player& player, const PopupArgument& argument, engine::Callback onShown);

    virtual void Show(engine::Callback callback = {});

    /// Calls back once the popup is gone. A popup that is closing already does not call back.
    virtual void Hide(engine::Callback callback = {});

    /// Cancels with the callback given to SetOnCancel.
    virtual void OnCancel();
    virtual void OnCancel(engine::Callback callback);
    void SetOnCancel(engine::Callback callback) { onCancel = std::move(callback); }

    virtual void SlideIn(Vec2 endPosition, float duration, engine::Ease easeType, engine::Callback callback);
    virtual void SlideOut(Vec2 toPos, float duration, engine::Ease easeType, engine::Callback callback);
    void ScaleIn(Vec2 toScale, float duration, engine::Ease easeType, engine::Callback callback);

    virtual void UseLandscapeLayout() { AdjustLayout(); }
    virtual void UsePortraitLayout() { AdjustLayout(); }
    virtual void AdjustLayout();

    void SetGemMeterVisible(bool value);
    /// For a popup that shows the gems itself: hides the meters while it is open, if they show.
    void CoverGemMeters();
    /// Shows them again, if CoverGemMeters hid them.
    void UncoverGemMeters();
    void GemMeterExecutePendingAnimationIfAny();

    PopupType type() const { return popupType; }
    bool isOpening() const { return opening; }
    bool isClosing() const { return isDestroying; }

protected:
    /// An override calls this too.
    void onDestroy() override;
    /// Scales the popup to the new canvas and puts it where it rests on it. One that is still coming in does so when
    /// it arrives; one that is leaving goes as it is.
    void onCanvasResized() override;

    PopupStack* popups = nullptr;
    AlignType alignType = AlignType::ONE;
    engine::Callback onCancel;
    bool usesSharedShroud = true;  ///< cleared by a popup that covers the scene in its own way

private:
    friend class PopupCommand;

    Vec2 canvasSize() const;
    Vec2 ownSize() const;
    Vec2 restingPosition() const;
    void coverPopupsBelow();
    engine::Callback finishOpening(engine::Callback callback);
    bool beginClosing();
    void finishClosing(const engine::Callback& callback);

    PopupType popupType{};
    bool opening = false;
    bool resizedWhileOpening = false;
    bool isDestroying = false;
    bool holdsShroud = false;
    bool coversGemMeters = false;
    engine::Handle<engine::Node> veil;
};

}  // namespace quillo
