/*
 * Doubles for what surrounds a board: its view, cascade, replacer and booster effects. The grid
 * waits for a report on each element whose animation has started, and ReportingView sends it
 * through SetElementActionComplete, either inside the call or from a queue that finishAnimations()
 * empties. The other doubles act directly or only count, so a test sees the board's own rules
 * without falling pieces or real blasts. They hold plain references to the board, which therefore
 * has to outlive them.
 */
#pragma once

#include <deque>
#include <map>
#include <utility>

#include "board/board.h"

namespace quillo {

/// When the view reports: inside the model's own call, or once the test lets time pass.
enum class Timing { AtOnce, Later };

/// A screen that draws nothing and makes the reports it owes.
class ReportingView final : public ViewInterface {
public:
    // Only binds the reference. The board may still be under construction here, so nothing may be
    // called on it yet.
    explicit ReportingView(Board& shown) : board(shown) {}

    void finishAnimations() {
        // Also runs what the callbacks themselves add, so the queue is empty at the end.
        while (!pending.empty()) {
            // Taken off the queue before it is called, because the callback may start further
            // animations and so change the queue.
            const Callback next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }

    Timing timing = Timing::Later;
    std::vector<Token> cleared;
    std::vector<ElementData> changes;
    std::vector<GoalData> goalsShownAtOnce;
    std::vector<RouteList> routesPlayed;
    std::map<Token, Token> held;  ///< What each cage and plank shows inside it.

    void onGridInitialized(const GridData& data) override {
        for (const ElementData& element : data.elements) held[element.token] = element.child.token;
    }
    void onElementChanged(const ElementData& data) override {
        changes.push_back(data);
        // A unit that is given away has its own animation and owes a report besides that of its
        // giver.
        if (const auto* unit = std::get_if<GivenUnit>(&data.custom)) report(unit->element.token);
        report(data.token);
    }
    void ClearElement(Token token, std::optional<GoalData>) override {
        cleared.push_back(token);
        DeleteCage(token);
    }
    void DeleteCage(Token token) override {
        // What is held is reported before its holder. For an element that holds nothing, the
        // lookup adds an entry with a default token, and that is reported.
        report(held[token]);
        report(token);
    }
    void elementReplacingStart(const ElementReplaceData& data) override {
        // The newcomer's content is noted first, so that a later DeleteCage on it also reports
        // what it holds.
        held[data.destination.token] = data.destination.child.token;
        TransformElement(data.source, data.destination);
    }
    void elementTransformingStart(std::span<const Token> group, const ElementData& booster) override {
        for (const Token token : group) report(token);
        report(booster.token);
    }
    void TransformElement(Token origin, const ElementData& destination) override {
        report(origin);
        report(destination.token);
    }
    void onElementMoved(bool) override {
        // Takes routes until the board has none left. Each is kept for the tests, and its element
        // reported as arrived.
        while (const auto* record = board.routes.PopElementRoute()) {
            routesPlayed.push_back(record->route);
            report(record->element->token());
        }
    }
    void SwapSpiderBetweenPlanks(Token from, Token to) override {
        // The old plank is marked empty, so deleting it later does not report the spider a second
        // time. Adding the entry for the new plank does not disturb the reference to the old one,
        // since a map's entries stay in place.
        held[to] = std::exchange(held[from], Token::invalid);
        report(held[to]);
    }
    void SpreadElements(Token, std::span<const ElementData>, std::span<const Token>, Callback landed) override {
        // The callback goes through the same timing as the reports, so in Later mode nothing lands
        // until finishAnimations().
        animate(std::move(landed));
    }
    void FlyAwayElement(Token token) override { report(token); }
    void ThrowElementIntoGoal(Token token, const GoalData&) override { report(token); }
    void SpreadBubble(Token, const ElementData& bubble, CellHolder) override { report(bubble.token); }
    void OnGoalResultChanged(const GoalData& goal) override { goalsShownAtOnce.push_back(goal); }

    // These owe no report, or are for the turn commands.
    void onElementCreatingStart(const ElementData&) override {}
    void DeleteElement(Token) override {}
    void SetElementTarget(Token, Token) override {}
    void onElementBeforeSpread(const ElementData&) override {}
    void OnGridEnabled(bool, int) override {}
    void onElementSelectedSpecial(Token) override {}
    void onElementSwapped(ElementSwapData) override {}
    void onElementSwapRefused(ElementSwapData) override {}
    void OnElementSwapHinted(std::span<const Token>) override {}
    // Here and below, callbacks are dropped without being called, so a command that waits for one
    // does not go on with this view.
    void OnGridShufflingBegin(std::span<const Token>, Callback) override {}
    void OnGridShufflingComplete(std::span<const ElementData>) override {}
    float AnimateCombiningOfBoosters(Token, Token) override { return 0; }
    void StripeEffect(CellRC, float, Callback) override {}
    void SquareBombEffect(CellRC, ElementColor) override {}
    void SquareBombBoldEffect(CellRC, ElementColor) override {}
    void ShootRainbow(Token, std::span<const Token>, Callback) override {}
    void AnimateBoosterFlyer(Token, Token, std::span<const CellHolder>, Callback, Callback,
                             std::function<void(CellHolder)>) override {}

private:
    // With AtOnce the callback runs before the view's method returns, so the model must cope with
    // a report in the middle of its own step.
    void animate(Callback onEnd) { timing == Timing::AtOnce ? onEnd() : pending.push_back(std::move(onEnd)); }
    void report(Token token) {
        // The token is captured by value and handed to the grid only when the callback runs; by
        // then the element may already be gone.
        animate([this, token] { board.grid.SetElementActionComplete(token); });
    }

    Board& board;
    std::deque<Callback> pending;
};

/// Counts the passes asked for and runs none, so nothing falls.
struct CountingCascade final : CascadeInterface {
    // The count is what TestBoard::settle() watches to learn whether a round caused anything new.
    void Execute() override { ++requests; }

    int requests = 0;
};

/// Replaces at once, without a queue.
struct DirectReplacer final : ReplaceCommandInterface {
    explicit DirectReplacer(Board& owner) : board(owner) {}

    void setReplacement(IElement* source, IElement* destination) override {
        // The grid is changed before the view hears of it, so the data sent describes the newcomer
        // in its place. The source is still read afterwards and must outlive this call.
        board.grid.ReplaceElement(*source, *destination);
        board.view->elementReplacingStart({source->token(), destination->toElementData()});
    }
    void Execute() override {}

    Board& board;
};

/// A booster piece only clears itself; one that is off the board strikes its activator's row, one cell each way.
struct SmallBlasts final : BoosterCommandInterface {
    explicit SmallBlasts(Board& owner) : board(owner) {}

    void activate(IBoostable& booster, IElement* activator, std::optional<CellRC>) override {
        // A piece still in the grid is cleared here, and the activator is not looked at.
        if (board.grid.ContainsElement(booster.asElement())) return booster.asElement()->clear(true);
        // From here on an activator is required, as its cell is the centre. At column 3 the strike
        // takes columns 2, 3 and 4 of its row.
        const CellRC rc = activator->RC();
        board.grid.HitCells(std::array{rc.left(), rc, rc.right()}, &booster, nullptr);
    }

    Board& board;
};

/// The sender of a booster hit.
struct Hammer final : IBoostable {
    BoosterType boosterType() const override { return BoosterType::HUMMER; }
    // The hammer serves only as the sender of a hit and has no effect of its own.
    void activate(IElement*, std::optional<CellRC>) override {}
};

}  // namespace quillo
