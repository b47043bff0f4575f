/*
 * Plays one level frame by frame without a scene, with a HeadlessView in place of the match's
 * views. Building a match loads the level, wipes the saved preferences, sets up a context with the
 * match rules and stocks the player's boosters. The caller then settles the board and begins a
 * turn, over and over, which play does with a bot. A turn enters through the touch and swap
 * commands, and unfolds as runFrame steps the engine and then the view.
 */
#include "bot/headless_match.h"

#include <cmath>

#include "board/board.h"
#include "board/level/level_config.h"
#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/services/stats_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/inject/context.h"
#include "engine/scene/stage.h"
#include "match/hand_boosters/hand_booster_select_command.h"
#include "match/hand_boosters/hand_booster_selection.h"
#include "match/level/level_setup_command.h"
#include "match/level/level_start_command.h"
#include "match/match_bindings.h"
#include "match/turns/element_swap_command.h"
#include "match/turns/element_touch_command.h"
#include "match/turns/grid_complete_command.h"
#include "online/level_log_service.h"
#include "platform/platform.h"

namespace quillo::bot {
namespace {

// In game time, so 7200 frames of kFrameSeconds.
constexpr double kSettleLimitSeconds = 120;

/// The match scene's context without the scene.
class HeadlessContext final : public engine::Context {
public:
    explicit HeadlessContext(HeadlessView& headlessView) : view(headlessView) {}

private:
    void mapBindings() override {
        bindSingletons<Player, PlayerGems, PlayerBalances, PlayerLife, PlayerLifeTimer, PlayerBoosterAsset,
                       StatsManager, LevelLogService>(container);
        container.bindInstance<MatchViewInterface>(view);
        bindMatchRules(container);
    }
    // The view asks for the grid, the routes and several commands, so these must be bound first.
    void postBindings() override { container.fill(view); }
    void Launch() override { container.get<LevelStartCommand>().Execute(); }

    HeadlessView& view;
};

}  // namespace

// The platform is built on the clock, so the clock must stand before it and outlive it.
struct HeadlessRun::Parts {
    engine::Engine engine{{}, 0};
    platform::VirtualClock clock;
    platform::Platform platform{{}, clock};
};

HeadlessRun::HeadlessRun() : parts(std::make_unique<Parts>()) {
    // Analytics would write a line for every match.
    engine::log::setLevel(engine::log::Level::Warning);
}

HeadlessRun::~HeadlessRun() = default;

HeadlessMatch::HeadlessMatch(std::string_view levelText, const MatchSettings& settings)
    : theView(settings.makeView ? settings.makeView() : std::make_unique<HeadlessView>()) {
    // Loaded before the node is made, so a LevelError leaves nothing behind in the stage.
    LevelConfig::current().LoadText(levelText, "headless level", settings.oneColourAllowed);
    // Matches of one HeadlessRun share its platform, so what an earlier one saved must not reach
    // this player.
    platform::prefs().deleteAll();
    platform::prefs().setString("ABTestGroup", settings.isLevelTester ? Player::LEVELS_TESTER_TAG : "R");

    const auto context = std::make_shared<HeadlessContext>(*theView);
    root = &engine::stage().root().createChild("Headless Match");
    root->add<engine::ContextView>(context);
    container = &context->container;
    model = &get<Board>();
    thePlayer = &get<Player>();
    cascade = &get<GridCompleteCommand>();
    setup = &get<LevelSetupCommand>();
    gameOver = &get<GameOverCommand>();

    thePlayer->LevelNumber = settings.levelNumber;
    for (const BoosterType kind : settings.preLevelBoosters) {
        thePlayer->SetBoosterAsset(kind, 1);
        thePlayer->AddToPreLevelBoosterList(kind);
    }
    for (const BoosterType kind : {BoosterType::HUMMER, BoosterType::BRUSH, BoosterType::BOWL}) {
        thePlayer->SetBoosterAsset(kind, settings.handBoosters);
    }
    // The view draws from a generator of its own, with the seed's bits inverted, so erratic timing
    // takes no numbers from the game's.
    if (settings.erraticViews) theView->makeErratic(~settings.seed);
    // Seeded last, so that numbers drawn while building the match do not shift the level's.
    engine::random() = engine::Random(settings.seed);
}

HeadlessMatch::~HeadlessMatch() {
    // The context in this node refers to theView, so it goes before the members do.
    root->destroy();
    engine::Engine::current().step(0);
}

void HeadlessMatch::runFrame() {
    engine::Engine::current().step(kFrameSeconds);
    // After the step, so that an animation due at the new time reports in this same frame.
    theView->advance();
}

void HeadlessMatch::wait(float seconds) {
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) runFrame();
}

bool HeadlessMatch::isAtRest() const {
    if (theView->wasUnplayable) return true;
    // Once there is a result, leftover animations no longer count, just the announcement.
    if (result() != GameResult::DEFAULT) return !gameOver->IsAnnouncing();
    return setup->IsDone() && cascade->IsSettled() && model->grid.IsEnabled() && !theView->isAnimating();
}

bool HeadlessMatch::settle() {
    const double limit = engine::time() + kSettleLimitSeconds;
    while (!isAtRest()) {
        if (engine::time() > limit) return false;
        runFrame();
    }
    return true;
}

bool HeadlessMatch::swap(CellRC from, CellRC to) {
    const IElement* origin = model->grid.getTopElement(from);
    const IElement* destination = model->grid.getTopElement(to);
    // The touch on the origin comes first; if it is refused, the swap command does not run.
    return origin && destination && get<ElementTouchCommand>().BeginTouch(origin->token(), from) &&
           get<ElementSwapCommand>().Execute({origin->token(), destination->token()});
}

bool HeadlessMatch::tap(CellRC cell) {
    const IElement* element = model->grid.getTopElement(cell);
    auto& touchCommand = get<ElementTouchCommand>();
    return element && touchCommand.BeginTouch(element->token(), cell) && touchCommand.EndTouch(element->token(), cell);
}

bool HeadlessMatch::useHandBooster(BoosterType type, CellRC cell) {
    auto& selection = get<HandBoosterSelection>();
    IElement* element = model->grid.getTopElement(cell);
    if (!element || !ElementTouchCommand::CanActivateHandBooster(type, *element)) return false;
    get<HandBoosterSelectCommand>().Execute(type);
    const bool accepted = selection.Value() == type && tap(cell);
    // Cleared after a refusal too, so that the choice does not carry over to a later tap.
    selection.clear();
    return accepted;
}

bool HeadlessMatch::beginTurn(Bot& bot) {
    if (const TutorialData* step = theView->activeTutorialStep()) {
        // If the tutorial's move is refused, the turn fails without asking the bot. A step that
        // yields no move is closed, and the bot plays instead.
        if (const auto move = tutorialMove(*step, model->grid)) return begin(*move);
        theView->closeTutorial();
    }
    const auto move = bot.chooseMove(model->grid, model->objective);
    return move && begin(*move);
}

GameResult HeadlessMatch::play(Bot& bot) {
    // The order matters: the result is read, and a turn begun, only with the board at rest.
    while (settle() && result() == GameResult::DEFAULT && beginTurn(bot)) {
    }
    return result();
}

}  // namespace quillo::bot
