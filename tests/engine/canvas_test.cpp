/*
 * Checks how the canvas follows the window: its height is fixed, its width follows the window's
 * shape between two limits, and beyond them bars appear. A changed screen size takes effect in the
 * next frame, which resizes the canvas, moves anchored nodes and tells listeners. Some tests set
 * the camera's screen size directly, others open an offscreen window and read its pixels or feed
 * it key events through SDL's queue.
 */
#include "engine/scene/canvas.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace quillo::engine {
namespace {

/// Notes the canvas width that each resize shows it.
class Resized final : public Component, public CanvasListener {
public:
    std::vector<float> widths;

private:
    // Must sit directly below the canvas, since it reads its parent's size. The width recorded is
    // the new one only if the canvas is resized before its listeners are told.
    void onCanvasResized() override { widths.push_back(node().parent()->size().x); }
};

struct CanvasShape : EngineTest {
    // Registered before any scene is built, because the JSON in these tests refers to the
    // component by this name.
    CanvasShape() { registerComponent<Resized>("Resized"); }

    /// The canvas's corners in window pixels: where the picture ends and the bars begin.
    static Rect onScreen(const Node& canvas) {
        return camera().worldToScreen().bounds(canvas.worldTransform().bounds(canvas.rect()));
    }
};

struct Shape {
    Vec2 window;
    float canvasWidth;
    Rect picture;  // in window pixels
};

TEST_F(CanvasShape, FollowsTheWindowFrom4To3To21To9AndShowsBarsOnlyBeyond) {
    // Between the limits, the canvas width is the window's aspect times 1440: 1280 / 800 * 1440 =
    // 2304. At 3840 x 1080 the picture is 2560 wide, which leaves (3840 - 2560) / 2 = 640 at each
    // side. At 1000 x 1000 the 4:3 picture is 750 tall, which leaves 125 above and below.
    const Shape kShapes[] = {
        // window       canvas  the picture in the window
        {{1280, 720}, 2560, {{0, 0}, {1280, 720}}},
        {{1920, 1080}, 2560, {{0, 0}, {1920, 1080}}},
        {{1280, 800}, 2304, {{0, 0}, {1280, 800}}},
        {{1920, 1200}, 2304, {{0, 0}, {1920, 1200}}},
        {{1024, 768}, 1920, {{0, 0}, {1024, 768}}},
        {{2520, 1080}, 3360, {{0, 0}, {2520, 1080}}},
        {{2560, 1080}, kWidestCanvas, {{0, 0}, {2560, 1080}}},
        // Wider than the widest monitors: bars at the sides only.
        {{3840, 1080}, kWidestCanvas, {{640, 0}, {3200, 1080}}},
        // Narrower than 4:3, and taller than wide: the whole 4:3 canvas, as large as fits.
        {{1000, 1000}, 1920, {{0, 125}, {1000, 875}}},
        {{1080, 1920}, 1920, {{0, 555}, {1080, 1365}}},
    };
    Node& canvas = build(R"({"Canvas": {}})");
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::PrintToString(shape.window.x) + " x " + testing::PrintToString(shape.window.y));
        camera().screenSize = shape.window;
        frames();
        EXPECT_EQ(canvas.size(), Vec2(shape.canvasWidth, kCanvasHeight));
        // The camera shows the same height of the world for each shape, so a wider window shows
        // more at the sides and never enlarges the game.
        EXPECT_FLOAT_EQ(camera().view().height(), 2 * Camera::kHalfHeight);
        const Rect picture = onScreen(canvas);
        EXPECT_NEAR(distance(picture.min, shape.picture.min) + distance(picture.max, shape.picture.max), 0, 0.01f);
    }
}

TEST_F(CanvasShape, AResizeMovesAnchoredNodesToTheNewEdgesAndTellsListenersInTheSameFrame) {
    camera().screenSize = {1280, 720};
    Node& canvas = build(R"({"Canvas": {}, "children": [
        {"name": "corner", "anchor": "top-right", "pivot": [1, 1], "size": [100, 100]},
        {"name": "listener", "anchor": "stretch", "Resized": {}},
        {"name": "hidden", "active": false, "Resized": {}}]})");
    frames();
    const Node& corner = *canvas.find("corner");
    auto& listener = *canvas.find("listener")->get<Resized>();
    auto& hidden = *canvas.find("hidden")->get<Resized>();
    // Taking up the first size is not a resize, so nobody has been told anything yet.
    EXPECT_THAT(listener.widths, testing::IsEmpty());

    camera().screenSize = {2520, 1080};
    frames();
    EXPECT_THAT(listener.widths, testing::ElementsAre(3360));
    // The node's pivot and anchor are both top right, so its own corner must coincide with the
    // view's. In pixels that corner is (2520, 0), because screen rows count downwards from the
    // top.
    EXPECT_EQ(corner.toWorld(corner.rect().max), camera().view().max);
    EXPECT_NEAR(distance(camera().toScreen(corner.toWorld(corner.rect().max)), Vec2(2520, 0)), 0, 0.01f);

    frames(3);
    EXPECT_THAT(listener.widths, testing::ElementsAre(3360)) << "told once for each change";
    // The inactive node saw the same resize and must not have been told.
    EXPECT_THAT(hidden.widths, testing::IsEmpty());
}

// Offscreen, so that the test needs no display; the picture is what the window shows.
TEST_F(CanvasShape, ADrawnWindowOfAnyShapeHasNoBarsBetween4To3And21To9) {
    build(R"({"Canvas": {}, "children": [{"anchor": "stretch", "Image": {"color": "#ffffff"}}]})");
    // The first and third sizes are exactly 4:3 and 21:9, the second lies between them, and the
    // last is slightly wider than 21:9, at about 2.37 to 1.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1260, 540), Vec2(1280, 540)}) {
        Window window("test", size, Window::Kind::Offscreen);
        frames();
        const std::optional<RgbPicture> picture = window.snapshot();
        ASSERT_TRUE(picture);
        EXPECT_EQ(Vec2(picture->width, picture->height), size);
        const auto white = [&](int x, int y) {
            // Three bytes a pixel and no padding between rows. Testing the first byte is enough to
            // tell white from a dark bar.
            return picture->bytes[(static_cast<std::size_t>(y) * picture->width + x) * 3] == 255;
        };
        // Bars come in pairs, at the sides or above and below, so two opposite corners reveal
        // either kind.
        EXPECT_TRUE(white(0, 0) && white(picture->width - 1, picture->height - 1)) << size.x << " x " << size.y;
    }
}

/// A key going down, as the window's system reports it.
void pressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    // SDL copies the event into its queue, so the local may go out of scope. Nothing happens until
    // the window polls.
    SDL_PushEvent(&event);
}

TEST_F(CanvasShape, F11AndAltEnterSwitchFullScreenAndTheGameSeesNeitherKey) {
    Window window("test", {1280, 720}, Window::Kind::Offscreen);
    std::vector<bool> told;
    window.fullScreenSwitched = [&](bool fullScreen) { told.push_back(fullScreen); };
    input().deliversKeys = true;
    // F11 switches on, then off; left Alt with Enter switches on, and right Alt with the keypad's
    // Enter off again. The plain Enter at the end must leave the window as it is and reach the
    // game instead.
    const struct {
        SDL_Keycode key;
        Uint16 modifiers;
        bool fullScreen;
    } kPresses[] = {
        {SDLK_F11, KMOD_NONE, true},       {SDLK_F11, KMOD_NONE, false},    {SDLK_RETURN, KMOD_LALT, true},
        {SDLK_KP_ENTER, KMOD_RALT, false}, {SDLK_RETURN, KMOD_NONE, false},
    };
    for (const auto& press : kPresses) {
        pressKey(press.key, press.modifiers);
        window.pollEvents();
        frames();
        EXPECT_EQ(window.fullScreen(), press.fullScreen) << SDL_GetKeyName(press.key);
        EXPECT_EQ(input().keyPressed(SDL_GetKeyName(press.key)), press.key == SDLK_RETURN && !press.modifiers)
            << "only a plain Enter reaches the game";
    }
    // Five presses but four reports, since the plain Enter switched nothing.
    EXPECT_THAT(told, testing::ElementsAre(true, false, true, false));
    input().deliversKeys = false;
}

}  // namespace
}  // namespace quillo::engine
