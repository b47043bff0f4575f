/*
 * Opens popups from small JSON templates on a canvas scene and checks where they come to rest,
 * when the shared shroud shows and which taps reach their buttons. Tests open and dismiss popups
 * through commands from the context's container, let time pass with wait or frames, then read
 * transforms, shroud state and counters. A handle turns false once its popup is destroyed, which
 * is how the tests see that it has gone.
 */
#include <fmt/format.h>

#include "core/localization/select_lang_view.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_kinds.h"
#include "core/popups/popup_stack.h"
#include "core/popups/quillo_shroud_view.h"
#include "engine/inject/context.h"
#include "engine/scene/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/core/core_test.h"

namespace quillo {
namespace {

using engine::Handle;

struct PopupContext final : engine::Context {
    void mapBindings() override {
        bindPlayer(container);
        container.bind<PopupStack>().asSingleton();
        container.bind<PopupCommand>().asSingleton();
        container.bind<PopupDismissCommand>().asSingleton();
    }
};

class PopupTest : public CoreTest {
protected:
    PopupTest() {
        // The ContextView in the scene below finds its context by this string, so the name has to
        // be registered before build runs.
        engine::perRun<engine::ContextRegistry>().add<PopupContext>("PopupContext");
        const engine::Node& scene = build(R"({"ContextView": {"context": "PopupContext"}, "children": [
            {"tag": "MainCanvas", "Canvas": {}, "children": [{"name": "Shroud", "extends": "ui/shroud"}]}]})");
        container = &scene.get<engine::ContextView>()->context().container;
    }

    /// Opens a 1200 x 1000 popup with one button in its middle. Each align type has a kind of its own.
    Handle<PopupView> open(const std::string& alignType = "ONE", engine::Callback onShown = {}) {
        // kinds.size() is read before the insertion, so the first align type gets value 0 and the
        // next 1. A type seen before keeps its kind, as emplace then returns the existing entry.
        const auto kind = kinds.emplace(alignType, static_cast<PopupType>(kinds.size())).first->second;
        files.write(fmt::format("prefab/popups/{}.json", toString(kind)),
                    R"({"size": [1200, 1000], "PopupView": {"alignType": ")" + alignType + R"("}, "children": [
                        {"name": "Buy", "size": [400, 200], "HitArea": {}, "Button": {}}]})");
        PopupView* popup = container->get<PopupCommand>().Open(kind, std::move(onShown));
        popup->node().getInChildren<engine::Button>()->onClick.subscribe(*popup, [this] { ++purchases; });
        return popup;
    }

    /// A banner 1000 high, with a background 800 wide and sides to stretch.
    Handle<PopupView> openBanner(const std::string& alignType) {
        const auto kind = kinds.emplace(alignType, static_cast<PopupType>(kinds.size())).first->second;
        files.write(fmt::format("prefab/popups/{}.json", toString(kind)),
                    R"({"size": [1200, 1000], "PopupView": {"alignType": ")" + alignType + R"("}, "children": [
                        {"name": "Background", "size": [800, 1000], "children": [
                            {"name": "Left Side"}, {"name": "Right Side"}]}]})");
        return container->get<PopupCommand>().Open(kind, engine::Callback{});
    }

    static bool shrouded() { return QuilloShroudView::instance->GetVisible(); }

    engine::Container* container;
    std::map<std::string, PopupType> kinds;
    // Counts taps on the Buy button of every popup made by open, whichever popup it belongs to.
    int purchases = 0;
};

// The numbers fit a canvas of 2560 x 1440. CENTER makes the popup 1152 high, 0.8 of the canvas.
// LEFT fills the height at 1.44, so it is 1728 wide and its centre lies 864 from the left edge:
// 864 - 1280 = -416. MAIN_MENU is 2160 high, and y = -360 puts its top at 1080 - 360 = 720, the
// top edge.
TEST_F(PopupTest, EachAlignTypeRestsInItsPlaceAndLeavesTheShroudBalanced) {
    const struct {
        const char* alignType;
        float scale;
        Vec2 position;
        bool takesShroud;
    } kCases[] = {
        {"LEFT_AND_RIGHT", 0.576f, {0, 0}, false},
        {"STRETCH_HORIZONTALLY", 0.576f, {0, -50}, false},
        {"GEM_SHOP", 1, {0, 0}, false},
        {"CENTER", 1.152f, {0, 0}, true},
        {"LEFT", 1.44f, {-416, 0}, true},
        {"RIGHT", 1.44f, {416, 0}, true},
        {"MAIN_MENU", 2.16f, {16, -360}, true},
        {"ONE", 1, {0, 0}, true},
    };
    for (const auto& [alignType, scale, position, takesShroud] : kCases) {
        SCOPED_TRACE(alignType);
        int callbacks = 0;
        const Handle<PopupView> popup = open(alignType, [&] { ++callbacks; });
        wait(0.9f);
        EXPECT_EQ(callbacks, 1);
        EXPECT_NEAR(popup->node().localScale().y, scale, 1e-4);
        EXPECT_LT(engine::distance(popup->node().localPosition(), position), 0.01);
        EXPECT_EQ(shrouded(), takesShroud);

        popup->Hide([&] { ++callbacks; });
        // The popup is already closing, so this second call must drop its callback. The count of 2
        // below is then one arrival and one departure.
        popup->Hide([] { FAIL() << "a popup hides once"; });
        wait(0.9f);
        EXPECT_EQ(callbacks, 2);
        EXPECT_FALSE(popup);
        EXPECT_FALSE(shrouded());
        EXPECT_TRUE(container->get<PopupStack>().empty());
    }
}

// A 1200 x 1000 popup on canvases of 4:3, 16:10 and 21:9, 1440 high; it is laid out again when the window changes.
TEST_F(PopupTest, EachAlignTypeRestsByTheCanvasWidthAndMovesWhenTheWindowChanges) {
    const struct {
        const char* alignType;
        float scale;
        float x;  // at rest, on a canvas W wide: the same on every canvas, or this plus or minus W / 2
        float y;
        // -1 measures from the left edge, 1 from the right, 0 from the centre. LEFT rests at 864 -
        // 960 = -96 on the 1920 wide 4:3 canvas, and at 864 - 1680 = -816 on the 3360 wide 21:9
        // one.
        float fromEdge;
    } kCases[] = {
        {"CENTER", 1.152f, 0, 0, 0},
        {"LEFT", 1.44f, 864, 0, -1},
        {"RIGHT", 1.44f, -864, 0, 1},
        {"MAIN_MENU", 2.16f, 1296, -360, -1},
        {"STRETCH_HORIZONTALLY", 0.576f, 0, -50, 0},
        {"ONE", 1, 0, 0, 0},
    };
    for (const auto& [alignType, scale, x, y, fromEdge] : kCases) {
        SCOPED_TRACE(alignType);
        engine::camera().screenSize = {1024, 768};
        const Handle<PopupView> popup = open(alignType);
        wait(0.9f);
        // The last window is the one the popup opened in, so going back must restore the first
        // layout without piling up offsets.
        for (const Vec2 window : {Vec2(1280, 800), Vec2(2520, 1080), Vec2(1024, 768)}) {
            engine::camera().screenSize = window;
            frames();
            const float width = engine::camera().canvasSize().x;
            EXPECT_NEAR(popup->node().localScale().y, scale, 1e-4) << window.x;
            EXPECT_LT(engine::distance(popup->node().localPosition(), Vec2(x + fromEdge * width / 2, y)), 0.01)
                << window.x;
        }
        popup->Hide();
        wait(0.9f);
    }
}

// The banner's sides reach the canvas's edges at every shape, and so does the background of a stretched one, even
// when the window changes while they scale in.
TEST_F(PopupTest, BannersReachTheEdgesOfTheCanvas) {
    const Handle<PopupView> popups[] = {openBanner("LEFT_AND_RIGHT"), openBanner("STRETCH_HORIZONTALLY")};
    wait(0.2f);
    engine::camera().screenSize = {2520, 1080};
    frames();
    wait(0.9f);
    // Edges are compared as world bounds, since the popup's own scale sits between its sides and
    // the canvas.
    const engine::Rect canvas =
        PopupCommand::GetPopupParent()->worldTransform().bounds(PopupCommand::GetPopupParent()->rect());
    const auto areaOf = [](const engine::Node& node) { return node.worldTransform().bounds(node.rect()); };
    const engine::Node& background = *popups[0]->node().find("Background");
    EXPECT_NEAR(areaOf(*background.find("Left Side")).min.x, canvas.min.x, 0.01);
    EXPECT_NEAR(areaOf(*background.find("Right Side")).max.x, canvas.max.x, 0.01);
    EXPECT_NEAR(areaOf(*popups[1]->node().find("Background")).width(), canvas.width(), 0.01);
}

TEST_F(PopupTest, TheShroudStaysUntilTheLastPopupHasGone) {
    const Handle<PopupView> lower = open();
    const Handle<PopupView> upper = open();  // while the shroud is still fading in
    wait(1);
    // false dismisses only the top popup, so the lower one's share keeps the shroud up.
    container->get<PopupDismissCommand>().Execute(false);
    wait(1);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(shrouded());
    // Destroyed without Hide, the popup must still give back its share of the shroud.
    lower->node().destroy();
    wait(1);
    EXPECT_FALSE(shrouded());
}

TEST_F(PopupTest, APopupThatOpensDuringTheFadeOutKeepsTheShroud) {
    const Handle<PopupView> first = open();
    wait(1);
    first->Hide();
    wait(0.6f);
    open();
    wait(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(shrouded());
    // Being visible is not enough: the earlier fade-out could still have left the image nearly
    // clear.
    EXPECT_GT(QuilloShroudView::instance->node().get<engine::Image>()->alpha(), 0.5f);
}

TEST_F(PopupTest, AReleaseWithoutAShareChangesNothing) {
    // If this release took the count of shares to -1, the fade-in below would only bring it back
    // to 0 and the shroud would stay hidden.
    QuilloShroudView::FadeOut();
    QuilloShroudView::FadeIn({}, 0);
    EXPECT_TRUE(shrouded());
    QuilloShroudView::FadeOut();  // before the fade-in has ended
    wait(1);
    EXPECT_FALSE(shrouded());
}

TEST_F(PopupTest, DismissingAllClosesEvenPopupsThatHaveNotArrived) {
    const Handle<PopupView> popups[] = {open(), open("GEM_SHOP"), open()};
    container->get<PopupDismissCommand>().Execute(true);
    wait(1);
    for (const auto& popup : popups) EXPECT_FALSE(popup);
    EXPECT_FALSE(shrouded());
}

TEST_F(PopupTest, ClosingAndCoveredPopupsIgnoreTheirButtons) {
    const Handle<PopupView> popup = open();
    wait(1);
    tap({0, 0});
    EXPECT_EQ(purchases, 1);

    const Handle<PopupView> side = open("LEFT");
    wait(1);
    // The side popup spans x from -1280 to 448 and so covers this point, while its own button ends
    // at -128. A count still at 1 shows that neither button got the tap.
    tap({0, 0});
    EXPECT_EQ(purchases, 1);
    side->Hide();
    wait(1);
    tap({0, 0});
    EXPECT_EQ(purchases, 2);

    popup->Hide();
    tap({0, 0});
    EXPECT_EQ(purchases, 2);
}

// Three ways to fail, with one logged problem for each: no template is written for NONE, SIDEWAYS
// is not an align type, and the SETTINGS root has no SelectLangView. The one child left under the
// popup parent is the fixture's shroud.
TEST_F(PopupTest, ABrokenOrWrongTemplateOpensNothing) {
    files.write("prefab/popups/ENJOY.json", R"({"PopupView": {"alignType": "SIDEWAYS"}})");
    files.write("prefab/popups/SETTINGS.json", R"({"PopupView": {}})");
    auto& opener = container->get<PopupCommand>();
    EXPECT_EQ(opener.Open(PopupType::NONE), nullptr);
    EXPECT_EQ(opener.Open(PopupType::ENJOY), nullptr);
    EXPECT_EQ(opener.Open<SelectLangView>(PopupType::SETTINGS), nullptr);
    frames();
    EXPECT_EQ(logged.problems.size(), 3);
    EXPECT_EQ(PopupCommand::GetPopupParent()->childCount(), 1);
    EXPECT_FALSE(shrouded());
}

}  // namespace
}  // namespace quillo
