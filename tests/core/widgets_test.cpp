/*
 * Builds small interface components from JSON on a simulated stage, feeds them taps, calls or
 * passing time, and reads back their scale, colour, geometry or events. Many effects show only
 * after a frame has run, so the tests step frames or wait between acting and looking. Nodes belong
 * to the stage, and the references held here last no longer than the node does. The menu tests add
 * a context to the same fixture, which has to exist before the menu is built.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_bgm.h"
#include "core/widgets/button_effects.h"
#include "core/widgets/game_menu_view.h"
#include "core/widgets/image_text.h"
#include "core/widgets/particle_lifetimes.h"
#include "core/widgets/quillo_radial_progress_bar.h"
#include "core/widgets/small_widgets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/inject/context.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/core/core_test.h"
#include "support/engine/drawn_bounds.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public CoreTest {
protected:
    // Builds a new canvas on each call, so widgets made by separate calls never share a parent.
    engine::Node& onCanvas(const std::string& json) { return build(json, &build(R"({"Canvas": {}})")); }
    // The name must belong to a node on the stage, because the result is dereferenced at once. The
    // tap goes to a world position, not to the node itself, so finding what was touched is part of
    // the test.
    void tapNode(std::string_view name) { tap(engine::stage().findNode(name)->worldPosition()); }
};

TEST_F(WidgetsTest, AButtonSinksOnlyWhileItIsHeldAndHovered) {
    // The same steps run for both variants, one touched through a HitArea and one through a
    // Collider.
    for (const char* kind :
         {R"("HitArea": {}, "ButtonClickEffect": {})", R"("Collider": {}, "ButtonClickEffect_Sprite": {})"}) {
        engine::Node& button = onCanvas(std::string(R"({"size": [400, 200], "scale": 2, )") + kind + "}");
        const Vec2 on = engine::camera().toScreen({0, 0});
        const Vec2 off{5, 5};
        using engine::Input;
        // The authored scale is 2, so sinking to 1.8 shows that the effect multiplies what it
        // finds by 0.9 and does not set a fixed scale. Sliding off while held gives 2 back,
        // sliding on again sinks the button once more, and the release restores it.
        for (const auto& [act, point, scale] : {std::tuple{&Input::press, on, 1.8f},
                                                {&Input::move, off, 2.0f},
                                                {&Input::move, on, 1.8f},
                                                {&Input::release, on, 2.0f}}) {
            (engine::input().*act)(point);
            frames();
            EXPECT_FLOAT_EQ(button.localScale().x, scale) << kind;
        }
        // Both variants sit at the origin, so the first must be gone, with a frame to remove it,
        // before the second is pressed there.
        button.destroy();
        frames();
    }
}

TEST_F(WidgetsTest, ASpriteUnderTheInterfaceStaysUpYetClicksOnRelease) {
    build(R"({"extends": "prefab/scene-audio"})");
    engine::Node& sprite = build(R"({"name": "Sprite", "size": [400, 200], "Collider": {}, "SFX": {},
                                     "ButtonClickEffect_Sprite": {"sfx": "."}})");
    // This image covers the sprite completely, 600 by 600 over 400 by 200, and catches touches.
    // The sprite therefore keeps its scale of 1 under the press, yet its click still sounds on
    // release.
    onCanvas(R"({"size": [600, 600], "Image": {"catchesTouches": true}})");
    std::vector<std::string> sounded;
    engine::mixer().sounded.subscribe(sprite, [&](const engine::AudioClip& clip) { sounded.push_back(clip.path); });
    engine::input().press(engine::camera().toScreen({0, 0}));
    frames();
    EXPECT_EQ(sprite.localScale(), Vec2(1));
    // Checked before the release, so that a sound made by the press could not pass for the one
    // expected later.
    EXPECT_THAT(sounded, IsEmpty());
    engine::input().release(engine::camera().toScreen({0, 0}));
    frames();
    EXPECT_THAT(sounded, ElementsAre("audio/button-click"));
}

TEST_F(WidgetsTest, IdleWidgetsKeepMoving) {
    engine::Node& wobbling = build(R"({"ButtonIdleAnimation": {"duration": 0.5}})");
    engine::Node& turning = build(R"({"RotatingImage": {"rotatingSpeed": 90}})");
    // Samples are taken 0.5 s apart, equal to the animation's duration, so each one lands on the
    // end of a beat. The x and y scales move in opposite directions, and the fifth sample equals
    // the first: the cycle has four beats and takes 2 s.
    const Vec2 kBeats[] = {{1.02f, 0.98f}, {1, 1}, {0.96f, 1.04f}, {1, 1}, {1.02f, 0.98f}};
    for (const Vec2 scale : kBeats) {
        wait(0.5f);
        EXPECT_NEAR(wobbling.localScale().x, scale.x, 1e-3f);
        EXPECT_NEAR(wobbling.localScale().y, scale.y, 1e-3f);
    }
    // Five waits of 0.5 s make 2.5 s, and at 90 degrees a second that is 225 degrees, give or take
    // one.
    EXPECT_NEAR(turning.localRotation(), 90 * 2.5f, 1);
}

TEST_F(WidgetsTest, AGreyedButtonIgnoresTaps) {
    engine::Node& node = onCanvas(R"({"name": "Grey", "size": [300, 100], "Image": {}, "Button": {},
                                      "btnGray": {"BtnImage": ".", "customInteract": true}})");
    auto& gray = *node.get<btnGray>();
    int clicks = 0;
    node.get<engine::Button>()->onClick.subscribe(node, [&] { ++clicks; });
    EXPECT_TRUE(gray.CustomInteract());

    // Three taps follow, in three states: disabled, enabled, and enabled with custom interaction
    // turned off. Only the middle one may count, which is why the total at the end is 1. Either
    // switch alone is enough to grey the image and block the click.
    gray.Disable();
    tapNode("Grey");
    EXPECT_TRUE(node.get<engine::Image>()->grey());
    gray.Enable();
    tapNode("Grey");
    EXPECT_FALSE(node.get<engine::Image>()->grey());
    gray.SetCustomInteract(false);
    tapNode("Grey");
    EXPECT_FALSE(gray.CustomInteract());
    EXPECT_TRUE(node.get<engine::Image>()->grey());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AColliderFollowsTheShapeThatIsDrawn) {
    engine::Node& node = build(R"({"position": [300, 0], "size": [200, 100], "Collider": {}, "MeshData": {}})");
    const auto& collider = *node.get<engine::Collider>();
    frames();
    // The points are half the size to each side of the node's own centre, so the node's position
    // of 300 does not appear in them. The mesh does include it: its first corner is 300 - 100 =
    // 200 across and -50 up.
    EXPECT_THAT(collider.points, ElementsAre(Vec2(-100, -50), Vec2(-100, 50), Vec2(100, 50), Vec2(100, -50)));
    EXPECT_EQ(node.get<MeshData>()->Pos.front(), Vec2(200, -50));

    node.setSize({400, 100});
    // The collider takes up the new size when a frame runs. A width of 400 moves its third corner
    // from 100 to 200, while the height stays as it was.
    frames();
    EXPECT_EQ(collider.points[2], Vec2(200, 50));
    EXPECT_FALSE(iPhoneXTopUIAdjustment::iPhoneX());
}

TEST_F(WidgetsTest, AChartFillsItsRectangle) {
    onCanvas(R"({"position": [300, 0], "size": [200, 100], "Chart": {"color": "#ff0000"}})");
    const auto drawn = drawnBounds();
    ASSERT_TRUE(drawn);
    // A world unit is 100 canvas units here: the rectangle runs from 200 to 400 across and from
    // -50 to 50 up, which gives 2 to 4 and -0.5 to 0.5. Adding the two corner distances checks
    // both corners with one tolerance.
    EXPECT_LT(engine::distance(drawn->min, Vec2(2, -0.5f)) + engine::distance(drawn->max, Vec2(4, 0.5f)), 0.01f);
}

TEST_F(WidgetsTest, ParticleEffectsTidyThemselvesAway) {
    // Returns a handle because the node may be destroyed during the test. A handle then turns
    // false, where a plain pointer would dangle.
    const auto effect = [&](const std::string& tidier) {
        return engine::Handle(
            &build(R"({"ParticleSystem": {"sprite": "fx/glow", "burst": 3}, ")" + tidier + R"(": {}})"));
    };
    const auto destructs = effect("ParticleAutoDestruct");
    const auto disables = effect("ParticleAutoDisable");
    const auto timed = effect("destroyParticle");
    const auto tinted = effect("destroyParticle");
    // Set before the first frame, so the purple must survive whatever the component does when it
    // starts. The untouched effect shows the default, white at half alpha.
    tinted->get<destroyParticle>()->SetColor(ElementColor::PURPLE);
    frames();
    EXPECT_EQ(timed->get<engine::ParticleSystem>()->color(), Color(1, 1, 1, 0.5f));
    EXPECT_EQ(tinted->get<engine::ParticleSystem>()->color(), Color(0.4f, 0.2f, 0.6f, 0.8f));
    wait(0.5f);
    // After 0.5 s all three are still there, so the check at 1.5 s proves a delayed removal and
    // not an immediate one.
    ASSERT_TRUE(destructs && timed && disables->activeSelf());
    wait(1);
    // The disabled effect is dereferenced here, since its node must outlive its particles and
    // merely be inactive. The other two handles must have turned false.
    EXPECT_FALSE(destructs || timed || disables->activeSelf());
}

TEST_F(WidgetsTest, TheProgressBarFillsAndPlacesItsStar) {
    engine::Node& node = onCanvas(R"({"Image": {"fill": "radial", "fillAmount": 0}, "children": [{"name": "Star"}],
                                      "QuilloRadialProgressBar": {"circle": ".", "star": "Star"}})");
    auto& bar = *node.get<QuilloRadialProgressBar>();
    bar.SetProgress(0.75f);
    bar.SetStarPosition(0.5f);
    // The later call wins: at 0 the star rests at (50, 0) with a scale of zero, so it cannot be
    // seen on an empty bar.
    bar.SetStarPosition(0);
    // The fill is read after 0.6 s, by when it must have reached its target exactly.
    wait(0.6f);
    EXPECT_FLOAT_EQ(node.get<engine::Image>()->fillAmount(), 0.75f);
    EXPECT_EQ(node.child(0).localPosition(), Vec2(50, 0));
    EXPECT_EQ(node.child(0).localScale(), Vec2(0));
}

TEST_F(WidgetsTest, LinksAnswerOnEveryLineThatTheyCover) {
    auto& label = *onCanvas(R"({"size": [520, 600], "ImageText": {"text":
        "<a href=one>See</a> or <a href=two>read the long story here</a>"}})")
                       .get<ImageText>();
    std::vector<std::string> clicks;
    label.onHrefClick.subscribe(label, [&](const std::string& target) { clicks.push_back(target); });
    ASSERT_EQ(label.links().size(), 2);
    const engine::Rect first = label.boxesOf(label.links()[0]).at(0);
    const auto second = label.boxesOf(label.links()[1]);
    // The label is 520 wide so that the second link wraps. It then has two boxes, one for each
    // line, and both must answer.
    ASSERT_EQ(second.size(), 2);
    // A point over the word between the links, halfway from the first link's right edge to the
    // second one's left edge. A tap there must report nothing, so four taps yield three clicks.
    const Vec2 between{(first.max.x + second[0].min.x) / 2, first.center().y};
    for (const Vec2 point : {first.center(), between, second[0].center(), second[1].center()}) {
        tap(label.node().toWorld(point));
    }
    EXPECT_THAT(clicks, testing::ElementsAre("one", "two", "two"));
}

TEST_F(WidgetsTest, PicturesFollowTheirTagsAndAreReused) {
    auto& label = *onCanvas(R"({"size": [1000, 200], "ImageText": {"text": "plain"}})").get<ImageText>();
    EXPECT_EQ(label.node().childCount(), 0);
    label.setText("<quad name=ui/icon-gem size=50 width=1 /> and <quad name=nothing size=40.5 width=1 />");
    frames();
    const auto pictures = label.node().getAllInChildren<engine::Image>();
    ASSERT_EQ(pictures.size(), 2);
    // A tag with an unknown picture name still gets an image of the tag's size, 40.5 square, but
    // with no sprite.
    EXPECT_EQ(pictures[1]->sprite(), nullptr);
    EXPECT_EQ(pictures[1]->node().size(), Vec2(40.5f));
    // The first picture is 50 wide and the word between them takes up room too, hence more than
    // 100 between their positions.
    EXPECT_GT(pictures[1]->node().localPosition().x, pictures[0]->node().localPosition().x + 100);

    // One tag now remains for two images. The first image is given the new sprite and the second
    // is switched off, not destroyed, so the pointers gathered above stay valid.
    label.setText("<quad name=ui/icon-coin size=50 width=1 />");
    EXPECT_EQ(pictures[0]->sprite()->path, "ui/icon-coin");
    EXPECT_FALSE(pictures[1]->enabled());

    auto& authored = *onCanvas(R"({"ImageText": {"text": "<quad name=ui/icon-gem size=50 width=1 />"},
                                   "children": [{"name": "Mine", "Image": {"sprite": "ui/icon-gem"}}]})")
                          .get<ImageText>();
    // An image already among the label's children is used for the first tag, so no second child
    // appears, and it takes the tag's size of 50.
    EXPECT_EQ(authored.node().childCount(), 1);
    EXPECT_EQ(authored.node().child(0).size(), Vec2(50));
}

class GameMenuTest : public WidgetsTest {
protected:
    struct EmptyContext final : engine::Context {};

    GameMenuTest() {
        // The order matters: the context's name must be registered before the JSON refers to it,
        // and the context view is built before the menu.
        engine::perRun<engine::ContextRegistry>().add<EmptyContext>("EmptyContext");
        build(R"({"ContextView": {"context": "EmptyContext"}})");
        menu = onCanvas(R"({"extends": "ui/game-menu"})").get<GameMenuView>();
    }

    GameMenuView* menu;
};

TEST_F(GameMenuTest, FoldsOutAndStraightBack) {
    // The second tap comes with no wait, while the menu is still folding out. Half a second later
    // neither the buttons nor the shroud may be found.
    tapNode("Settings");
    tapNode("Settings");
    wait(0.5f);
    for (const char* name : {"Music", "Effects", "Home", "Menu Shroud"}) EXPECT_FALSE(engine::stage().findNode(name));

    menu->SetEnabled(false);
    tapNode("Settings");
    EXPECT_FALSE(engine::stage().findNode("Home"));
}

TEST_F(GameMenuTest, MutesAndGoesHomeOrQuits) {
    tapNode("Settings");
    // The buttons must have folded out before one of them can be tapped.
    wait(0.5f);
    tapNode("Music");
    EXPECT_TRUE(AudioBGM::muted());

    int homes = 0;
    menu->onHome.subscribe(*menu, [&] { ++homes; }, "OnHome");
    tapNode("Home");
    tapNode("Home");  // while it folds in
    EXPECT_EQ(homes, 1);
    // With a subscriber, the home button only reports. Once the subscriber is removed, the same
    // handler asks the game to quit.
    EXPECT_FALSE(runner.quitRequested);

    menu->onHome.unsubscribe(*menu);
    menu->OnHomeButtonClicked();
    EXPECT_TRUE(runner.quitRequested);
}

}  // namespace
}  // namespace quillo
