/*
 * Plays the game at random through driver commands and throws as soon as a rule is broken. play()
 * draws weighted actions, each of which sends its commands through run(), and run() calls check()
 * after every one. Commands are written to a script before they run, below a header with the
 * region, seed and time and the stored preferences, so that a failure can be played again. For
 * that to work, every random choice has to come from the seeded generator, and in a fixed order.
 */
#include "robustness/monkey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>

#include "app/settings.h"
#include "board/grid.h"
#include "core/player/player.h"
#include "core/popups/quillo_shroud_view.h"
#include "drive/match_scene.h"
#include "drive/script.h"
#include "engine/base/text.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "platform/calendar.h"
#include "rooms/decor/quillo_room_stuff_view.h"

namespace quillo {
namespace {

/// With no server set, the contact form and the login say in the log that they have failed.
constexpr std::string_view kExpectedProblems[] = {"[ContactUs] The message was not sent", "[FBLogin] No graph address"};

/// The scene, or the popup on top of it.
std::string place() {
    const auto popups = screen::popups();
    return popups.empty() ? engine::stage().sceneName() : popups.back();
}

// A match can still be on screen after its end, so its presence alone is not enough.
bool levelIsRunning() {
    const auto match = MatchScene::current();
    return match && match->result() == GameResult::DEFAULT;
}

bool isBalance(std::string_view key) {
    // An advert's moves come from no stock, so this count only goes down; nothing reads it.
    if (key == "BoosterAD_LEVEL_EXTRA_MOVES") return false;
    return key == "Gem" || key == "CoinAmount" || key == "BeanAmount" || key == "Life" || key.starts_with("Booster");
}

}  // namespace

// The weights add up to 1000, so tapButton has 300 chances in 1000 and restart has 3. play() adds
// them up itself, so changing one needs no other edit.
const Monkey::Action Monkey::kActions[] = {
    {300, &Monkey::tapButton}, {50, &Monkey::tapTwice},  {60, &Monkey::tapTwoButtons}, {100, &Monkey::tapAnywhere},
    {30, &Monkey::tapMarker},  {50, &Monkey::drag},      {100, &Monkey::swap},         {50, &Monkey::playTurns},
    {10, &Monkey::type},       {180, &Monkey::wait},     {10, &Monkey::moveClock},     {54, &Monkey::settle},
    {3, &Monkey::restart},     {3, &Monkey::findWayOut},
};

Monkey::Monkey(const std::string& save, std::uint64_t seed, std::string scriptFile)
    : chance(seed), scriptPath(std::move(scriptFile)) {
    // The lookup answers only for the data folder, which keeps the run's save in its own temporary
    // place.
    options.game.settings = readSettings(packedContentFolder(), [this](std::string_view name) {
        return name == "QUILLO_DATA_DIR" ? dataFolder.path() : "";
    });
    options.game.settings.region = oneIn(4) ? "DE" : "US";
    launch(save);
}

void Monkey::play(int actionCount) {
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    // Counts commands and not actions. One action may send several, so the run can go somewhat
    // past the number asked for.
    while (commandCount < actionCount) {
        const Action* action = kActions;
        // Walks along the table, taking off each weight: a draw of 320 leaves 20 after tapButton,
        // which is below the 50 of tapTwice, so that is chosen. The draw must stay below the
        // total, or the walk would leave the table.
        for (int draw = chance.range(0, total); draw >= action->weight; ++action) draw -= action->weight;
        (this->*action->perform)();
        ++seen[place()];
    }
    // However the run ended, the player must still be able to get on from there.
    findWayOut();
}

void Monkey::launch(const std::string& save) {
    options.game.seed = chance.next() % 1'000'000;
    driver.emplace(options);
    // These lines bypass run(), since the script is not open yet. Their effect reaches it through
    // the preferences written below.
    for (const std::string_view command : engine::split(save, ';')) runScriptLine(*driver, std::string(command));

    std::string now = platform::formatCivil(platform::toUtc(options.now));
    // A blank would split the time into two words on the command line in the header.
    std::ranges::replace(now, ' ', 'T');
    // Opening the file empties it, so after a restart the script covers only the new launch. The
    // preferences written next stand in for everything played before.
    script = std::ofstream(scriptPath);
    script << fmt::format("# QUILLO_REGION={} quillo-drive --seed {} --now {}Z < {}\n", options.game.settings.region,
                          options.game.seed, now, scriptPath);
    for (const auto& [key, value] : platform::prefs().all()) {
        if (const int* number = std::get_if<int>(&value))
            script << "set " << std::quoted(key) << ' ' << *number << '\n';
        if (const auto* text = std::get_if<std::string>(&value))
            script << "settext " << std::quoted(key) << ' ' << std::quoted(*text) << '\n';
    }
    run("start");
}

bool Monkey::run(const std::string& command) {
    ++commandCount;
    // std::endl flushes the line before the command runs, so the script also holds a command that
    // crashes the process.
    script << command << std::endl;
    const std::string error = runScriptLine(*driver, command)->value("error", "");
    // Random play often asks for something that cannot be done at the moment. Such a refusal only
    // makes run() return false, while any other error ends the run.
    constexpr std::string_view kRefusals[] = {"was not taken", "no level is being played", "no button"};
    if (!error.empty() && std::ranges::none_of(kRefusals, [&](auto text) { return error.find(text) != error.npos; })) {
        throw std::runtime_error(command + ": " + error);
    }
    check();
    return error.empty();
}

void Monkey::check() {
    // Takes the problems out of the recorder, so each is looked at once.
    for (const std::string& problem : std::exchange(logged.problems, {})) {
        if (std::ranges::none_of(kExpectedProblems, [&](auto text) { return problem.starts_with(text); }))
            throw std::runtime_error("the game logged: " + problem);
    }
    // Emptied after each command, or the log would grow through a long run.
    logged.lines.clear();
    for (const auto& [key, value] : platform::prefs().all()) {
        const int* number = std::get_if<int>(&value);
        // No balance may be negative, and Life also has an upper limit.
        if (number && isBalance(key) && (*number < 0 || (key == "Life" && *number > Player::kMaxLives))) {
            throw std::runtime_error(fmt::format("{} is {}", key, *number));
        }
    }
    if (const auto match = MatchScene::current(); match && match->get<Player>().Moves < 0) {
        throw std::runtime_error("the moves are below 0");
    }
}

std::string Monkey::anyPoint() {
    // Drawn in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed and the same seed could otherwise give another point.
    const int x = chance.range(0, static_cast<int>(options.windowSize.x));
    return fmt::format("{} {}", x, chance.range(0, static_cast<int>(options.windowSize.y)));
}

void Monkey::tap(const screen::Button& button) {
    // Counted before the tap, which may lead to another place.
    ++seen[place() + "/" + button.name];
    run(fmt::format("tap {} {}  # {}", button.point.x, button.point.y, button.name));
}

void Monkey::tapButton() {
    const auto buttons = screen::buttons();
    buttons.empty() ? wait() : tap(anyOf(buttons));
}

void Monkey::tapTwice() {
    const auto buttons = screen::buttons();
    if (buttons.empty()) return tapAnywhere();
    // Both taps go to the point noted here, even if the first one has moved or removed the button.
    const screen::Button& button = anyOf(buttons);
    tap(button);
    if (oneIn(2)) run(fmt::format("wait {:.2f}", chance.range(0.0f, 0.4f)));
    tap(button);
}

void Monkey::tapTwoButtons() {
    const auto buttons = screen::buttons();
    if (buttons.empty()) return tapAnywhere();
    tap(anyOf(buttons));
    // Picks from the list made before the first tap, so it may hit a button that is already
    // closing, or the same one again.
    tap(anyOf(buttons));
}

void Monkey::tapAnywhere() {
    run("tap " + anyPoint());
}

/// Furniture and its markers are small targets for a random point.
void Monkey::tapMarker() {
    const auto items = engine::stage().findAll<QuilloRoomStuffView>();
    if (items.empty()) return tapAnywhere();
    const Vec2 point = engine::camera().toScreen(anyOf(items)->GetSelectorPosition());
    run(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
}

void Monkey::drag() {
    // Drawn first for the same reason as x in anyPoint().
    const std::string from = anyPoint();
    run("drag " + from + " " + anyPoint());
}

void Monkey::swap() {
    const auto match = MatchScene::current();
    if (!match || match->grid().RowCount() == 0) return tapButton();
    // The last step goes nowhere. It and any step to a cell that the grid does not have become a
    // touch instead of a swap.
    constexpr CellRC kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 0}};
    const CellRC from{chance.range(0, match->grid().RowCount()), chance.range(0, match->grid().ColumnCount())};
    const CellRC to = from + anyOf(kSteps);
    run(to != from && match->grid().hasCell(to)
            ? fmt::format("swap {} {} {} {}", from.row, from.column, to.row, to.column)
            : fmt::format("touch {} {}", from.row, from.column));
}

void Monkey::playTurns() {
    if (!levelIsRunning()) return tapButton();
    // One time in five it plays up to 40 turns, which gets a level to its end far sooner than
    // single turns would.
    run(oneIn(5) ? "play greedy 40" : "play greedy 1");
}

void Monkey::type() {
    // The last entry mixes characters of several bytes with what looks like a placeholder and an
    // unfinished tag, to be shown as plain text.
    constexpr const char* kKeys[] = {"key Escape", "key Return", "key Backspace", "type a@b.example",
                                     "type 宝石{0}<color="};
    run(anyOf(kKeys));
}

void Monkey::wait() {
    // One wait in fifteen may last up to 7 seconds, the others 0.7.
    run(fmt::format("wait {:.2f}", chance.range(0.02f, oneIn(15) ? 7.0f : 0.7f)));
}

void Monkey::moveClock() {
    // Spans of an hour and of a day stand here twice and so are drawn twice as often. One move in
    // three goes backwards.
    constexpr int kSpans[] = {60, 3600, 3600, 86'400, 86'400, 3 * 86'400, 40 * 86'400};
    const int seconds = chance.range(1, anyOf(kSpans));
    run(fmt::format("clock {}", oneIn(3) ? -seconds : seconds));
}

void Monkey::settle() {
    run("settle");
    const auto match = MatchScene::current();
    if (!match) return;
    // Compared only after settling, as pieces on their way may rightly differ from the grid.
    if (const auto mismatches = match->viewMismatches(); !mismatches.empty())
        throw std::runtime_error(mismatches.front());

    const auto isShroudedForNothing = [] {
        return screen::popups().empty() && QuilloShroudView::instance && QuilloShroudView::instance->GetVisible();
    };
    // The shroud may still be on its way out, so it counts as stuck only if it is there again 5
    // seconds later.
    if (isShroudedForNothing() && run("wait 5") && isShroudedForNothing())
        throw std::runtime_error("the shroud stays up");
}

void Monkey::restart() {
    // Read while the old driver still exists. Rounding up gives the new launch a whole second
    // without setting the clock back.
    options.now = std::chrono::ceil<std::chrono::seconds>(driver->clock.now());
    // The old game has to close its save before the next one opens it.
    driver.reset();
    launch();
}

/// From anywhere a player can get on: take a turn in a running level without giving it up, ask for a level in the room,
/// and leave any other screen.
void Monkey::findWayOut() {
    constexpr int kMostSteps = 400;
    settle();
    const std::string from = place();
    const std::string scene = engine::stage().sceneName();
    // Tells the two goals apart: with a level running, a turn must be possible; otherwise a level
    // must be asked for. A change of scene or of this state counts as success in both cases.
    const bool needsTurn = levelIsRunning();
    std::map<std::string, int> tries;
    for (int step = 0; step < kMostSteps; ++step) {
        const std::string here = place();
        if (engine::stage().sceneName() != scene || levelIsRunning() != needsTurn) return;
        if (needsTurn && here == scene && run("play greedy 1")) return;

        auto buttons = screen::buttons();
        // Only the way back into the level is left, since confirming would give it up.
        if (needsTurn && here == "QUIT_LEVEL")
            std::erase_if(buttons, [](const auto& b) { return !b.answersTo("OnCancel"); });
        // min_element takes the first of equals, so shuffling decides at random between buttons
        // tried equally often.
        chance.shuffle(buttons);
        const auto triesOf = [&](const screen::Button& button) -> int& {
            // Counts per screen, name and handlers, so that buttons sharing a name are told apart.
            // A new key starts at 0 and is therefore preferred.
            return tries[fmt::format("{} {} {}", here, button.name, fmt::join(button.handlers, " "))];
        };
        const auto freshest = std::ranges::min_element(buttons, {}, triesOf);
        // Now and then a random tap is made although there are buttons, because some screens may
        // react only elsewhere.
        if (freshest == buttons.end() || oneIn(8)) {
            oneIn(2) ? tapAnywhere() : tapMarker();
            run("wait 1");
        } else {
            ++triesOf(*freshest);
            const bool asksForLevel = freshest->answersTo("OnLevelPlayClick");
            tap(*freshest);
            run("wait 0.5");
            // Asking for a level counts only if another screen came up in answer.
            if (asksForLevel && place() != here) return;
        }
        settle();
    }
    throw std::runtime_error(fmt::format("there is no way on from {}; the last screen was {}", from, place()));
}

}  // namespace quillo
