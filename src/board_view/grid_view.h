#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "board/grid_data.h"
#include "board_view/effects/element_destroy_view_pool_store.h"
#include "board_view/effects/stripe_effect_pool.h"
#include "board_view/element_object_pool.h"
#include "board_view/element_swap_hint.h"
#include "board_view/elements/element_view_abstract.h"
#include "board_view/grid_shuffle_animation.h"
#include "engine/scene/census.h"
#include "match/board_screen.h"

namespace quillo {

class ElementResponseCommand;
class ElementRouteMap;
class ElementSwapCommand;
class ElementTouchCommand;

/// The board on screen: its cells, one view for each element, the player's touches, and every animation that the rules
/// ask for. ViewInterface says which reports and callbacks each operation owes. They are made even when a view or an
/// effect is missing, which is logged.
///
/// Points are in world units unless they are called local. Its source files are named by topic, as the sections below.
class GridView final : public BoardScreen, public engine::Census<GridView> {
public:
    using Callback = engine::Callback;
    using Sound = engine::Handle<engine::AudioSource>;
    using Registry = std::map<Token, engine::Handle<ElementViewAbstract>>;

    /// The pace of swaps and falls.
    static constexpr float SECONDS_PER_UNIT = 0.11f;

    void describe(engine::Fields& fields) override;
    void inject(engine::Injector& in) override;

    // Cells and coordinates.

    void onGridInitialized(const GridData& data);
    /// The centre of the footprint whose top-right cell this is.
    Vec2 convertToPosition(int row, int column, ElementSize size = ElementSize::One) const;
    Vec2 convertToPosition(CellRC rc, ElementSize size = ElementSize::One) const;
    Vec2 convertToPosition(CellHolder holder) const { return convertToPosition(holder.rc); }
    Vec2 cellPosition(CellRC rc) const override { return convertToPosition(rc); }
    Vec2 convertToLocalPosition(int row, int column) const;
    Vec2 convertToLocalPosition(CellRC rc) const { return convertToLocalPosition(rc.row, rc.column); }
    /// Not checked against the board.
    CellRC ConvertToCell(Vec2 point) const;
    /// False for a hole, and outside the board.
    bool hasCell(CellRC rc) const;
    engine::Rect cellArea() const override;
    engine::Rect cellAreaBetween(float bottom, float top) const override;
    /// Until `stopTrimming`, a view shows only over the cells of the board: it slides in from under the frame, behind
    /// a hole and past a notch's corner, and never over the room. Its cut follows it at the end of each frame.
    void trimToCells(ElementViewAbstract& view);
    void stopTrimming(ElementViewAbstract& view);
    static float TransformMoveDuration(float secondsPerUnit, Vec2 start, Vec2 end);
    static ElementPhysicalLocation GetLocation(CellHolder holder) {
        return holder.rc == CellRC::Undefined ? ElementPhysicalLocation::AIR : ElementPhysicalLocation::GROUND;
    }

    // The views of elements.

    void setElement(ElementViewAbstract& view, Token token);
    engine::Node* getElement(Token token) const override;
    ElementViewAbstract* GetElementView(Token token) const;
    std::optional<Vec2> GetElementPosition(Token token) const;
    const Registry& elementViews() const { return elementByTokenMap; }

    /// On its layer, beneath the views that are there: at `position`, or else in its cell.
    ElementViewAbstract* CreateElement(const ElementData& data, std::optional<Vec2> position = {});
    /// At the parent's origin, with the view of the element that it holds.
    ElementViewAbstract* CreateElement(const ElementData& data, engine::Node& parent);
    /// Moves the element's view under the parent, or creates it there.
    ElementViewAbstract* EnsureElement(const ElementData& data, engine::Node& parent);
    /// A view from the pool, which is not registered until `init` gives it a valid token.
    ElementViewAbstract* GetElementInstance(ElementType type, engine::Node& parent);
    void onElementCreatingStart(const ElementData& data) { CreateElement(data); }

    /// Unregisters and hides the view, and ends the tweens of the view and its node; its routines run on. The pool gets
    /// it back a moment later. A second deletion does nothing.
    void DeleteElement(ElementViewAbstract* view);
    void DeleteElement(Token token) { DeleteElement(GetElementView(token)); }
    /// The board's one report: the element's animation has ended.
    void SetElementActionComplete(Token token);
    /// Deletes the view, then reports it.
    void CompleteElementRemove(ElementViewAbstract* view);
    /// Puts a view onto the layer of its holder, beneath the views that are there.
    void SetElementPosition(ElementViewAbstract& view, Vec2 position);

    engine::Node& GetTopLayer() const { return getElementLayer(ElementLayer::TOP); }
    engine::Node& getElementLayer(ElementLayer layer) const { return *layerMap[static_cast<std::size_t>(layer) + 1]; }
    /// Null without a prototype. Its bursts lie above the layers.
    ElementDestroyViewPool* GetElementDestroyViewPool(const engine::TemplateRef& prototype, int capacity);

    /// A piece that shows a coupon is leaving the board. It is raised again for as long as the coupon is shown.
    engine::Event<ElementViewAbstract&> beanLeaving;

    // Input.

    /// The first view, by token, that takes a touch at this point of the board.
    ElementViewAbstract* findTouchElementView(Vec2 point) const;
    void KillElementTouchTween();
    void OnElementSwapHinted(std::span<const Token> elementGroup) { elementSwapHint.Run(elementGroup); }

    // Moves.

    void SwapElements(ElementSwapData data);
    void OnElementSwapRefused(ElementSwapData data);
    void OnElementSelectedSpecial(Token token);
    void OnElementSwapRefusedSpecial(Token token);
    void onElementMoved(bool isWaterTrack);
    void OnGridShufflingBegin(std::span<const Token> tokens, Callback onComplete);
    void OnGridShufflingComplete(std::span<const ElementData> elementGroup);

    // Changes.

    void ClearElement(Token token, std::optional<GoalData> goal);
    void FlyAwayElement(Token token);
    void DeleteCage(Token token);
    /// For an element that stays. It is reported by its flight, or at once if no goal takes it.
    void ThrowElementIntoGoal(Token token, const GoalData& goal);
    /// Whether the goal panel took the view. If not, nothing has been reported.
    bool ThrowElementIntoGoal(ElementViewAbstract& view, const GoalData& goal);
    void onElementReplacing(const ElementReplaceData& data);
    void OnElementsTransforming(std::span<const Token> originElementGroup, const ElementData& destinationElement);
    void TransformElement(Token origin, const ElementData& destination);
    void onElementChanged(const ElementData& data);
    void SetElementTarget(Token token, Token target);
    void onElementBeforeSpread(const ElementData& data);
    void SetElementBean(const ElementData& data);

    // Spreading.

    void SpreadElements(Token originToken, std::span<const ElementData> spreadElements,
                        std::span<const Token> replaceElements, Callback replaceCallBack);
    void SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder);
    /// False if a view is missing; the spider is then the caller's to report.
    bool SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken);

    // Boosters.

    void StripeEffect(CellRC rc, float rotationDegree, Callback callback);
    void SquareBombEffect(CellRC rc);
    void SquareBombBoldEffect(CellRC rc);
    /// Gives the length of the animation; 0 if either view is missing.
    float AnimateCombiningOfBoosters(Token booster, Token activator);
    void ShootRainbow(Token supercolor, std::span<const Token> targets, Callback onComplete);
    void AnimateBoosterFlyer(Token flyer, Token booster, std::span<const CellHolder> holders,
                             Callback onHitNearestCells, Callback onTakeoff,
                             std::function<void(CellHolder)> onComplete);

    // Sounds and praise.

    /// Plays the source from its start, unless effects are muted.
    static void PlaySFX(engine::AudioSource* source);
    /// The sound of the rung that the cascade has reached.
    void PlayMatchSFX();
    void IncreaseMatchSFX();
    void ResetMatchSFX() { matchSFXIndex = 0; }
    /// When the board goes back to the player, a long cascade is praised.
    void OnGridEnabled(bool enabled);
    /// The wait lasts while the banner is visible.
    engine::Wait ShowYouWin();
    void SetYouWinVisible(bool visible);
    bool IsYouWinVisible() const;

private:
    /// A text that pops up over the board, and its sound.
    struct Banner {
        engine::Handle<engine::Node> text;
        Sound sound;
    };
    struct BoosterSounds {
        Sound made;
        Sound destroyed;
    };
    struct FlyerLaunch;

    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override;
    /// The rows and then the columns, first and last, of the cells that a view may reach.
    using CellSpan = std::array<int, 4>;
    void cutToCells(ElementViewAbstract& view);
    std::vector<engine::Rect> cutShape(const CellSpan& span) const;
    void fitToScreen();
    void createCells(const std::vector<CellData>& cells);
    /// The token's view. If there is none, that is logged under the name of the operation.
    ElementViewAbstract* expectView(Token token, std::string_view operation) const;
    /// As expectView, for an operation that the view would have reported.
    ElementViewAbstract* viewOrReport(Token token, std::string_view operation);
    void report(std::span<const Token> tokens);

    void beginTouch(ElementViewAbstract& view, CellRC cell);
    void endTouch(ElementViewAbstract& view, CellRC cell);
    engine::Routine callElementSwapCommand(ElementSwapData data);

    engine::Routine fall(ElementData element, RouteList route, bool isWaterTrack);
    engine::Routine shuffle(std::vector<Token> tokens, Callback onComplete);

    void removeOrDelete(ElementViewAbstract* view);
    /// Shows a new element with a punch, then reports those that it came from, and itself.
    void appear(const ElementData& element, float seconds, std::vector<Token> origins);
    std::optional<BoosterSounds> boosterSounds(ElementType type) const;
    void playMadeSound(ElementType type) const;

    void spawnBlast(const engine::TemplateRef& blast, CellRC rc);
    engine::Routine shootBeam(Vec2 from, Vec2 to, float delay);
    void launchFlyers(const FlyerLaunch& launch);

    void popUp(const Banner& banner, float scale, Callback onGone);

    ElementSwapCommand* elementSwapCommand = nullptr;
    ElementTouchCommand* elementTouchCommand = nullptr;
    ElementResponseCommand* elementResponseCommand = nullptr;
    ElementRouteMap* elementRouteMap = nullptr;

    engine::TemplateRef cellTemplate, layerTemplate, stripeTemplate, bombTemplate, boldBombTemplate;
    Sound sfxSwipe, sfxNonSwipe, sfxBombCreated, sfxBombCreated2, flyerDirt, flyerDrop;
    Sound sfxSUPERCOLORUser, sfxSQUAREUser, sfxStripeActivated;
    std::vector<Sound> sfxMatches;
    Banner cool, goodMove, awesome, excellent, amazing, youWin;
    engine::Handle<engine::Node> WinParticles;

    /// The cells, then the elements of each ElementLayer.
    std::array<engine::Handle<engine::Node>, 3> layerMap;
    Registry elementByTokenMap;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<bool> cellExists;  ///< Row by row.
    std::vector<engine::Handle<ElementViewAbstract>> trimmedViews;
    std::vector<engine::Rect> cutParts;
    /// What a view that may reach these cells is cut to, in the board's units, as cutShape gives it.
    std::map<CellSpan, std::vector<engine::Rect>> cutShapes;
    int matchSFXIndex = 0;
    bool gridIsEnabled = true;
    engine::Handle<ElementViewAbstract> touchedElementView;
    engine::Tween elementTouchTween;
    ElementSwapHint elementSwapHint{*this};
    GridShuffleAnimation gridShuffleAnimation{*this};
    std::optional<std::vector<ElementData>> shuffledElements;
    ElementObjectPool elementPool;
    ElementDestroyViewPoolStore elementDestroyViewPoolStore;
    StripeEffectPool stripeEffectPool;
};

}  // namespace quillo
