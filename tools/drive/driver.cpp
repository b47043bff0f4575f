/*
 * Runs the game frame by frame on a virtual clock and feeds it taps, drags, text and keys through
 * the engine's input. Each input is followed by a few frames in which the game can take it, while
 * settle runs frames until busy has had nothing to report for a while. The stage, the camera, the
 * input and the platform services are reached through global accessors, so the driver shares them
 * with the game it runs. A scene has to be started once before the rest is of use.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

#include "core/loading/loading_view.h"
#include "core/popups/popup_kinds.h"
#include "core/popups/popup_view.h"
#include "core/popups/quillo_shroud_view.h"
#include "drive/match_scene.h"
#include "drive/screen.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "rooms/quillo_room_root.h"

namespace quillo {
namespace {

constexpr int kSettleLimitSeconds = 120;
/// One thing often leads to the next a frame or two later.
constexpr int kQuietFrames = 8;
constexpr int kDragFrames = 8;

}  // namespace

// The clock is declared before the game, so it exists when the game is built with it and outlives
// the game.
Driver::Driver(const Options& options) : clock(options.now), game(options.game, clock) {
    engine::camera().screenSize = options.windowSize;
    platform::setUrlOpener([this](const std::string& url) {
        openedLinks.push_back(url);
        return true;
    });
}

// Defined here because the header only declares engine::Window, and the unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

void Driver::start(const std::string& scene) {
    // The flag is set before the game starts, so a start that fails cannot be tried again on the
    // same driver.
    if (std::exchange(started, true)) throw DriverError("the game has started already");
    game.start(scene);
    while (engine::stage().sceneName().empty() && engine::stage().isLoading()) frames();
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Requests are waited for in real time while the virtual clock stands still, so a slow
        // reply costs the game no time.
        if (platform::http().busy()) platform::http().waitUntilIdle();
        clock.advance(std::chrono::duration<double>(1.0 / 60));
        game.step(kFrameSeconds);
    }
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: half a second gives 30, and less than half a frame gives none.
    frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Driver::settle() {
    const double deadline = engine::time() + kSettleLimitSeconds;
    for (int quiet = 0; quiet < kQuietFrames;) {
        frames();
        const std::string reason = busy();
        quiet = reason.empty() ? quiet + 1 : 0;
        // The limit is tested only on a busy frame, so a quiet spell that has begun may run past
        // the deadline and still succeed.
        if (quiet == 0 && engine::time() > deadline) {
            throw DriverError(fmt::format("still busy after {} s: {}", kSettleLimitSeconds, reason));
        }
    }
}

std::string Driver::busy() const {
    if (engine::stage().isLoading()) return "a scene is loading";
    if (!engine::input().idle()) return "input is waiting";
    if (platform::http().busy()) return "a request is in flight";
    bool warned = false;
    for (const PopupView* popup : PopupView::active()) {
        if (popup->isOpening() || popup->isClosing()) return fmt::format("the popup {} is moving", popup->node().name);
        warned |= popup->type() == PopupType::DOWNLOAD_WARNING;
    }
    // Under a download warning the loading screen does not count, since the popup waits for the
    // player and settling would otherwise run into its limit.
    if (LoadingView::IsVisible() && !warned) return "the loading screen is up";
    // In the room, only a flight holds the shroud without a popup.
    const bool shrouded = QuilloShroudView::instance && QuilloShroudView::instance->GetVisible();
    if (shrouded && !PopupView::first() && engine::stage().find<QuilloRoomRoot>()) return "a flight is under way";
    const auto match = MatchScene::current();
    return match ? match->busy() : "";
}

void Driver::finishRequests() {
    // A reply may lead to another request, but a poll must not keep the driver for ever.
    constexpr int kMaxRounds = 20;
    // Each round is one frame, which first waits for the open requests. After 20 rounds this
    // returns without an error even if something is still in flight.
    for (int round = 0; round < kMaxRounds && platform::http().busy(); ++round) frames();
}

void Driver::tap(const std::string& target) {
    const std::vector<screen::Button> buttons = screen::buttons();
    // The search runs from the back, because the topmost button comes last in the list.
    const auto found =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& b) { return b.answersTo(target); });
    if (found != buttons.rend()) return tap(found->point);

    std::vector<std::string> names;
    for (const screen::Button& button : buttons) names.push_back(button.name);
    throw DriverError(fmt::format("no button \"{}\" can be reached; there are: {}", target, fmt::join(names, ", ")));
}

void Driver::tap(Vec2 point) {
    engine::input().press(point);
    engine::input().release(point);
    frames(2);
}

void Driver::drag(Vec2 from, Vec2 to) {
    engine::input().press(from);
    frames();
    for (int step = 1; step <= kDragFrames; ++step) {
        // The cast keeps the division from dropping to 0 before the last step. A drag of 80 pixels
        // moves 10 a frame, and the eighth step lands exactly on the target.
        engine::input().move(engine::lerp(from, to, static_cast<float>(step) / kDragFrames));
        frames();
    }
    engine::input().release(to);
    frames();
}

void Driver::type(const std::string& text) {
    engine::input().type(text);
    frames();
}

void Driver::key(const std::string& name) {
    engine::input().key(name);
    frames();
}

void Driver::resize(Vec2 size) {
    constexpr float kLargestSide = 8192;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide || size != glm::round(size)) {
        throw DriverError("a window is from 1 to 8192 whole pixels on each side");
    }
    engine::camera().screenSize = size;
    // The next picture is taken in a window of the new size.
    offscreen.reset();
    frames();
}

// The window takes the size that the camera has when it is opened. The reference must not be kept
// across a resize, which destroys the window.
engine::Window& Driver::window() {
    if (!offscreen) {
        offscreen =
            std::make_unique<engine::Window>("Quillo", engine::camera().screenSize, engine::Window::Kind::Offscreen);
    }
    return *offscreen;
}

}  // namespace quillo
