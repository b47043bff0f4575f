#pragma once

#include <deque>
#include <vector>

#include "core/observation_subject.h"
#include "engine/base/random.h"
#include "match/match_view_interface.h"

namespace quillo {
namespace engine {
class Injector;
}
class ElementResponseCommand;
class ElementRouteMap;
class ElementSwapCommand;
class Grid;
class HandBoosterSubject;
}  // namespace quillo

namespace quillo::bot {

/// Stands in for every view of the match scene. It draws nothing, and makes each report and callback after about the
/// time that the real view takes, some inside the call.
class HeadlessView : public MatchViewInterface, public ObserverInterface {
public:
    void inject(engine::Injector& in);

    /// From now on each animation takes up to half as long again, or no time, which shakes out what depends on their
    /// order.
    void makeErratic(std::uint64_t seed) { jitter.emplace(seed); }
    /// Ends the animations whose time has come.
    void advance();
    bool isAnimating() const { return !pending.empty(); }

    /// Presses the button of the tutorial's bubble, which drops the remaining steps.
    void closeTutorial();

    // What the player would have been shown.
    bool wasUnplayable = false;
    int shownMoves = 0;
    int hintCount = 0;
    int shuffleCount = 0;
    std::optional<LevelWinData> win;
    std::optional<OutOfMovesData> offer;
    std::optional<BoosterType> shop;
    /// The coupons that the screen claims to have picked up.
    int beans = 0;

    void onElementCreatingStart(const ElementData&) override {}
    void onElementChanged(const ElementData& elementData) override;
    void ClearElement(Token elementToken, std::optional<GoalData> goalData) override;
    void FlyAwayElement(Token elementToken) override;
    void DeleteElement(Token) override {}
    void DeleteCage(Token cageToken) override;
    void elementReplacingStart(const ElementReplaceData& elementReplaceData) override;
    void elementTransformingStart(std::span<const Token> originElementGroup,
                                  const ElementData& destinationElement) override;
    void TransformElement(Token originElement, const ElementData& destinationElement) override;
    void SetElementTarget(Token, Token) override {}
    void ThrowElementIntoGoal(Token elementToken, const GoalData& goalData) override;
    void onElementMoved(bool isWaterTrack) override;
    void onElementBeforeSpread(const ElementData&) override {}
    void SpreadElements(Token elementSpreader, std::span<const ElementData> spreadElements,
                        std::span<const Token> replaceElements, Callback replaceCallBack) override;
    void SpreadBubble(Token spongeToken, const ElementData& bubble, CellHolder targetHolder) override;
    void SwapSpiderBetweenPlanks(Token spiderPlankToken, Token endPlankToken) override;

    void onGridInitialized(const GridData&) override {}
    void OnGridEnabled(bool, int) override {}
    void OnGoalResultChanged(const GoalData&) override {}
    void onElementSelectedSpecial(Token) override {}
    void onElementSwapped(ElementSwapData elementSwapData) override;
    void onElementSwapRefused(ElementSwapData elementSwapData) override;
    void OnElementSwapHinted(std::span<const Token>) override { ++hintCount; }
    void OnGridShufflingBegin(std::span<const Token> elementTokens, Callback onComplete) override;
    void OnGridShufflingComplete(std::span<const ElementData> elementGroup) override;

    float AnimateCombiningOfBoosters(Token booster, Token activator) override;
    void StripeEffect(CellRC rc, float rotationDegree, Callback onTest) override;
    void SquareBombEffect(CellRC, ElementColor) override {}
    void SquareBombBoldEffect(CellRC, ElementColor) override {}
    void ShootRainbow(Token supercolorElement, std::span<const Token> elementList, Callback onComplete) override;
    void AnimateBoosterFlyer(Token flyerToken, Token boosterToken, std::span<const CellHolder> defeatCellHolders,
                             Callback onHitNearestCells, Callback onTakeoff,
                             std::function<void(CellHolder)> onComplete) override;

    engine::Node* getElement(Token) const override { return nullptr; }
    void SetElementBean(const ElementData&) override {}
    void onElementSwapRefusedSpecial(Token) override {}

    void showGoals() override {}
    void onLevelShown() override {}
    void onLevelUnplayable() override { wasUnplayable = true; }
    void onPlayerMovesChanged(int moves, bool) override { shownMoves = moves; }
    void StartCoinFlight(Vec2, Callback onComplete) override { onComplete(); }
    void handBoosterCreated(BoosterType, int) override {}
    void handBoosterChanged(BoosterType, int) override {}
    void handBoosterSelected(BoosterType, bool) override {}
    void showHandBoosterShop(BoosterType target) override { shop = target; }
    int collectedBeans() const override { return beans; }

    void addTutorial(std::vector<std::shared_ptr<TutorialData>> dataList) override;
    bool hasTutorial() const override { return !tutorialSteps.empty(); }
    void showTutorial() override;
    void hideTutorial() override;
    bool isTutorialActivated() const override { return isTutorialShown; }
    const TutorialData* getCurrentTutorialData() const override { return tutorialStep.get(); }
    Vec2 ConvertToTutorialPosition(int row, int column) const override { return Vec2(column, -row); }
    Vec2 ConvertToTutorialPosition(BoosterType) const override { return Vec2(0); }

    engine::Wait NotifyPlayerOnWinning() override { return engine::nextFrame(); }
    void showLevelCompleted(const LevelWinData& data) override { win = data; }
    void showOutOfMoves(const OutOfMovesData& data) override { offer = data; }
    void showNoMoreShuffles() override {}
    void onLevelReplayDismissed() override {}

    /// Plays a hand booster's animation up to its impact.
    void Update(ObservationSubjectInterface* theChangedSubject) override;

private:
    /// A report, a callback, or both in that order.
    struct Ending {
        double time = 0;
        Token token;
        Callback callback;
    };

    /// How long an animation of this length takes this time.
    float length(float seconds);
    /// With no delay, it happens inside the call.
    void finish(float delay, Token token, Callback callback = {});
    ElementType typeOf(Token token) const;

    Grid* grid = nullptr;
    ElementRouteMap* routes = nullptr;
    ElementResponseCommand* responseCommand = nullptr;
    ElementSwapCommand* swapCommand = nullptr;
    HandBoosterSubject* handBoosterSubject = nullptr;

    std::vector<Ending> pending;  ///< Latest first; of those that end together, the first begun comes last.
    std::vector<int> fallByColumn;
    std::optional<engine::Random> jitter;
    Callback onShuffled;
    std::deque<std::shared_ptr<TutorialData>> tutorialSteps;
    std::shared_ptr<TutorialData> tutorialStep;
    bool isTutorialShown = false;
};

}  // namespace quillo::bot
