#pragma once

#include <optional>

#include "board/element_data.h"
#include "engine/tween/tween.h"
#include "match/match_game_view_abstract.h"

namespace quillo {

class GoalAbstractView;
class GridView;

/// The curve of a flight into a goal.
enum class BezierType { QUADRATIC, CUBIC, HIGHER_ORDER, FIREFLY };

/// Whether a view stands on a cell of the board, or off it.
enum class ElementPhysicalLocation { GROUND, AIR };

/// Shows one element. Views are pooled, so `init` must reset whatever an earlier use has changed.
///
/// The rules wait for one report for each animation that they start, and a lost report stalls the level. So each
/// operation says when it reports, and an override keeps that promise.
///
/// The node stands on the centre of the holder cell; a template of several cells offsets its children. Template field:
/// `container`, the anchor for a bubble.
class ElementViewAbstract : public MatchGameViewAbstract {
public:
    Token token;
    /// The kind whose pool the view came from.
    ElementType elementType{};
    /// Undefined while the view is held by another.
    CellHolder holder = CellHolder::Undefined;
    Token targetElementToken;
    GridView* gridView = nullptr;

    void describe(engine::Fields& fields) override;

    /// Registers the view and shows the snapshot. No report.
    virtual void init(const ElementData& data);
    /// Reports at once.
    virtual void onChanged(const ElementData& data);
    /// The snapshot that the view was last given.
    const ElementChildData& shown() const { return shownData; }

    // Leaving the board.

    /// Reports through onFinishDestroying, which the base calls at once.
    virtual void startDestroying() { onFinishDestroying(); }
    /// Has the view deleted and reported.
    virtual void onFinishDestroying();
    /// Unless a kind has a way of flying off, it is destroyed.
    virtual void startFlyingAway() { startDestroying(); }
    /// Reports at once, and is deleted on arrival.
    virtual void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData);
    /// True if the view takes over its own removal and report; otherwise the board view destroys it.
    virtual bool Remove() { return false; }
    /// From now until the next `init` the view takes no touches, and stands for no element of the board.
    /// A view that leaves may fly off the board, so it is no longer trimmed to the cells.
    void markLeaving();
    bool isLeaving() const { return leaving; }

    /// Flies a node above the goal panel into a goal, which then counts it, and puts the node back under its parent.
    /// A duration of 0 stands for the curve's usual one. The callback is made even if the goal has gone meanwhile.
    static engine::Routine FlyToObjectAfterBeingCollected(engine::Handle<engine::Node> flying,
                                                          engine::Handle<GoalAbstractView> goalView,
                                                          std::optional<GoalData> goalData, BezierType bezierType,
                                                          float duration, engine::Callback callBack);

    // Moving.

    /// Passes the cells in order, hopping across an undefined holder, and lands. Reports through OnCompleteMoving.
    void startMoving(const RouteList& route, bool isWaterTrack);
    /// For a view that starts off the board: it shows only over the board's cells from now on, so that it slides in
    /// from under the frame. Every move is trimmed so, until it ends.
    void enterBoard();

    // Reactions, none of which reports.

    virtual void OnSelectedSpecial() {}
    virtual void OnSwapRefusedSpecial() {}
    virtual void OnBeforeSpread() {}
    /// A bubble has landed on an element, and is about to be put into its container.
    virtual void OnAttachedToElement() {}
    virtual bool HasBean() const { return false; }
    virtual void SetBean(bool) {}

    // Holding the view of the snapshot's child.

    virtual bool CanHoldChild() const { return HasContainer(); }
    virtual void HoldChild(ElementViewAbstract& view) { SetContainer(view); }
    bool HasContainer() const { return container != nullptr; }
    void SetContainer(ElementViewAbstract& view);

    // Touch and hint.

    /// Whether the world point is on the footprint of a top element that stands on the board.
    bool TakeTouch(Vec2 touchPosition) const;
    /// The reaction to a tap that did nothing. Empty during a hint, and for an element that cannot be swapped.
    engine::Tween CreateTouchTween();
    engine::Tween CreateHintTween(const engine::Tween& jointSequence);
    bool HasHintPlaying() const { return hasHintPlaying && hintTween.active(); }

protected:
    /// May add to the route's sequence, which is still empty.
    virtual void OnBeginMoving(const engine::Tween& /*sequence*/, bool /*isWaterTrack*/) {}
    /// Appends the landing.
    virtual void OnEndMovingJump(const engine::Tween& sequence, bool isWaterTrack);
    virtual void OnCompleteMoving() { report(); }

    void report();
    /// Calls onFinishDestroying after the delay, or at once for 0.
    void finishDestroyingAfter(float delay);
    /// If the snapshot's child is a bubble, it settles in the container.
    void attachBubble(const ElementData& data);

    engine::Handle<engine::Node> container;

private:
    friend class GridView;

    ElementChildData shownData;
    engine::Tween hintTween;
    bool hasHintPlaying = false;
    bool leaving = false;
    bool deleted = false;
};

}  // namespace quillo
