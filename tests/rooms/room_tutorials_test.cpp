/*
 * Plays the tutorials step by step and checks what they say, where their arrow and bubble stand
 * and which step is stored. Positions are compared in world space, by the bounds of nodes, so that
 * the same checks serve for several window shapes. The room's tutorials run in the scene that
 * visit() or the start script opens; the map's tutorial and hints are instantiated on that scene's
 * canvas and driven through their own methods. Coming back to the room shows whether a step was
 * really stored.
 */
#include <fmt/format.h>

#include "drive/screen.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/tutorials/map_hint_abstract.h"
#include "rooms/tutorials/quillo_room_stuff_tutorial.h"
#include "rooms/tutorials/quillo_tutorial_map.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoomTutorials : public RoomSceneTest {
protected:
    /// Presses a little beyond the tip of the arrow that shows.
    void tapWhereTheArrowPoints() {
        // A world unit is 100 of tapRoom's units, and the tap goes 90 below the arrow: with the
        // arrow at (1, 2) it lands on (100, 110). An arrow must be on the stage, as the result of
        // findNode is not checked.
        tapRoom(engine::stage().findNode("Pointer")->worldPosition() * 100.0f - Vec2(0, 90));
        run("settle");
    }
};

/// Where the tutorials' bubble keeps clear of: the bars at the top, the side columns and the corners' buttons.
void expectBubbleInSightAndClearOfTheButtons(const char* tutorial) {
    const auto areaOf = [](const engine::Node& node) { return node.worldTransform().bounds(node.rect()); };
    const engine::Rect bubble = areaOf(*engine::stage().findNode(tutorial)->find("Bubble"));
    const engine::Rect view = engine::camera().view();
    // The part inside the view equals the bubble only if none of it is cut off.
    EXPECT_EQ(bubble.intersection(view), bubble) << "the bubble lies out of the window";
    for (const char* name : {"Top Bar", "Progress", "Free Gems", "Rooms", "Play", "Settings"}) {
        const engine::Node* button = engine::stage().findNode(name);
        // A button that is missing or hidden in this state of the room is passed over, so one list
        // of names serves every step.
        if (button && button->activeInHierarchy()) {
            EXPECT_TRUE(bubble.intersection(areaOf(*button)).empty()) << "the bubble covers " << name;
        }
    }
}

/// In the browser's steps the arrow stands just above its button, and no part of Rud lies over a button.
void expectArrowAtTheBrowsersButton(const char* name) {
    // The bounds are taken after the node's transform, so scale and rotation count and areas from
    // different parents can be compared.
    const auto areaOf = [](const engine::Node& node) { return node.worldTransform().bounds(node.rect()); };
    const engine::Node& browser = *engine::stage().findNode("Browser");
    const engine::Node& button = *browser.find(name);
    const Vec2 pointer = engine::stage().findNode("Stuff Tutorial")->find("Pointer")->worldPosition();
    EXPECT_NEAR(pointer.x, button.worldPosition().x, 0.01f) << "the arrow points beside " << name;
    EXPECT_GT(pointer.y, areaOf(button).max.y) << "the arrow stands in " << name;
    EXPECT_LT(pointer.y, areaOf(button).max.y + 0.3f) << "the arrow stands far above " << name;
    const engine::Node& rud = *engine::stage().findNode("Stuff Tutorial")->find("Bubble/Rud");
    for (const engine::Image* part : rud.getAllInChildren<engine::Image>()) {
        for (const engine::Button* choice : browser.getAllInChildren<engine::Button>()) {
            EXPECT_TRUE(areaOf(part->node()).intersection(areaOf(choice->node())).empty())
                << "Rud's " << part->node().name << " covers " << choice->node().name;
        }
    }
}

class RoomTutorialsAtEveryShape : public RoomTutorials, public testing::WithParamInterface<Vec2> {
protected:
    // The size has to be set before the scene starts, and the fixture's constructor runs ahead of
    // the test's first script.
    RoomTutorialsAtEveryShape() { options.windowSize = GetParam(); }
};

// The shapes go from 4:3 through 16:9 to an ultra-wide window. The names read like 1024x768, since
// a test's name may hold letters and digits but no comma or space.
INSTANTIATE_TEST_SUITE_P(Window, RoomTutorialsAtEveryShape,
                         testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", int(info.param.x), int(info.param.y)); });

TEST_P(RoomTutorialsAtEveryShape, TheFirstOnesArrowLeadsFromTheFloorToTheFirstLevel) {
    run("start room; settle");
    EXPECT_THAT(offered(), ElementsAre("Floor"));
    const char* const kSaid[] = {"I'm Rud", "buy a floor", "Pick a floor", "Now apply it", "Let's play"};
    // The index of each phrase is also the step expected in the store, 0 to 4. An arrow tap that
    // fails to move on, or moves on twice, shows up in the next round.
    for (int step = 0; const char* said : kSaid) {
        EXPECT_EQ(stored("Room-Tutorial-Step"), step);
        EXPECT_THAT(screen::texts(), Contains(HasSubstr(said)));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        EXPECT_EQ(shows("Play"), step == 4);
        expectBubbleInSightAndClearOfTheButtons("Stuff Tutorial");
        if (step == 2 || step == 3) run("wait 0.3");  // for the browser's bounce
        if (step == 2) expectArrowAtTheBrowsersButton("Variant 2");
        if (step == 3) expectArrowAtTheBrowsersButton("Apply");
        ++step;
        // If this stray tap moved the tutorial on, the tap after it would carry it one step too
        // far.
        tapRoom({-700, 520});  // the room ignores it
        tapWhereTheArrowPoints();
    }
    // The arrow led to Variant 2, so this look proves that following it alone bought and applied
    // that choice.
    EXPECT_EQ(look("Floor"), "Stuff-2");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL"));
    comeBack();
    EXPECT_FALSE(shows("Stuff Tutorial"));
}

TEST_F(RoomTutorials, TheBrowsersArrowFollowsTheBrowserWhereverItStands) {
    run("start room; settle");
    buy("Floor");
    engine::Node& browser = *engine::stage().findNode("Browser");
    browser.setAnchoredPosition(browser.anchoredPosition() + Vec2(0, 850));  // as for an item that it would hide
    // The browser was moved behind the tutorial's back, so it is told to place its arrow again. An
    // arrow at a fixed spot would now be 850 units off.
    engine::stage().findNode("Stuff Tutorial")->get<QuilloRoomStuffTutorial>()->Invalidate();
    run("wait 0.3");
    expectArrowAtTheBrowsersButton("Variant 2");
}

TEST_F(RoomTutorials, QuittingAfterBuyingTheFloorResumesAtThePlayButton) {
    run("start room; settle");
    // Tapping the marker without buying leaves the stored step at 0, so the tutorial begins again
    // on return. The purchase is what moves it, straight to step 4, the one with the Play button.
    tapMarker("Floor");
    comeBack();
    EXPECT_EQ(stored("Room-Tutorial-Step"), 0);
    buy("Floor");
    comeBack();
    EXPECT_EQ(stored("Room-Tutorial-Step"), 4);
    EXPECT_THAT(offered(), IsEmpty());
    run("tap OnLevelPlayClick");
}

TEST_F(RoomTutorials, AnArrowMarksTheSecondPurchaseUntilAPriceTagOpens) {
    visit(1, "set LastPlayedLevelNumber 2");
    const std::string second = offered().front();
    // The arrow's parent is what gets placed, so its position is the one compared with the item's
    // selector.
    EXPECT_LT(engine::distance(engine::stage().findNode("Arrows")->parent()->worldPosition(),
                               item(second).GetSelectorPosition()),
              0.1f);
    tapMarker(second);
    EXPECT_FALSE(shows("Arrows"));
}

TEST_P(RoomTutorialsAtEveryShape, TheRingIsExplainedAtNineItemsAndTheStarItemOnceItIsBought) {
    visit(9, "set Room-Bonus-Stuff-Tutorial-Step 0");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("room progress will increase")));
    // This node is used again for the second explanation below, so the tutorial has to keep it
    // rather than make a new one.
    const engine::Node& pointer = *engine::stage().findNode("Bonus Stuff Tutorial")->find("Pointer");
    EXPECT_NEAR(pointer.worldRotation(), 90, 0.01);
    const engine::Node& ring = *engine::stage().findNode("Progress");
    EXPECT_LT(engine::distance(pointer.worldPosition(), ring.worldPosition()), 1.8f) << "the arrow points at the ring";
    expectBubbleInSightAndClearOfTheButtons("Bonus Stuff Tutorial");
    run("tap OnOK");
    buy(offered().front());
    // One OK ends the explanation of the ring; the one for the star item, bought further down,
    // takes two.
    run("tap OnOK; settle");
    EXPECT_FALSE(shows("Bonus Stuff Tutorial"));

    // The star item is the last of those offered, and the ordinary ones come before it.
    buy(offered().back());
    run("tap OnOK");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("bonus decor item")));
    // The arrow's images may still be active here; it is enough that none of them reaches into the
    // camera's view.
    for (const engine::Image* arrow : pointer.getAllInChildren<engine::Image>()) {  // nothing to point at
        const engine::Rect area = arrow->node().worldTransform().bounds(arrow->node().rect());
        EXPECT_TRUE(area.intersection(engine::camera().view()).empty()) << "the arrow shows";
    }
    run("tap OnOK");
    comeBack();
    EXPECT_FALSE(shows("Bonus Stuff Tutorial"));
}

TEST_F(RoomTutorials, TheMapsTutorialPlacesItsArrowAndBubbleForEachStep) {
    visit(1, "set Map-Tutorial-Step 7");
    engine::Node& map = engine::instantiate("prefab/map-hints/map-tutorial", engine::stage().findNode("Canvas"));
    auto& tutorial = *map.get<QuilloTutorialMap>();
    // Returns the sum of both distances, which is near 0 only when the arrow and the bubble are
    // both in place.
    const auto placed = [&](Vec2 arrow, Vec2 bubble) {
        return engine::distance(map.find("Pointer")->localPosition(), arrow) +
               engine::distance(map.find("Bubble")->localPosition(), bubble);
    };
    EXPECT_THAT(textOf("Speech Text"), HasSubstr("Marrow Quay"));
    EXPECT_LT(placed({-620, -180}, {360, 260}), 0.01f);

    tutorial.PassStep(5);  // not a step it can go on from
    // The stored 7 opened the tutorial at SELECT_CLIENT, and the call for another step has not
    // moved it. Two taps then lead through PLAY_CLIENT to COMPLETE, which hides the map.
    EXPECT_EQ(tutorial.GetStep(), QuilloTutorialMap::SELECT_CLIENT);
    run("tap OnClick");
    EXPECT_EQ(stored("Map-Tutorial-Step"), QuilloTutorialMap::PLAY_CLIENT);
    EXPECT_LT(placed({640, -420}, {-380, 260}), 0.01f);
    run("tap OnClick");
    EXPECT_EQ(stored("Map-Tutorial-Step"), QuilloTutorialMap::COMPLETE);
    EXPECT_FALSE(map.activeSelf());
    tutorial.PassStep(QuilloTutorialMap::SELECT_CLIENT);  // hidden, so it stays
    EXPECT_EQ(stored("Map-Tutorial-Step"), QuilloTutorialMap::COMPLETE);
}

TEST_F(RoomTutorials, TheMapHintsPointTellTheirStarsAndGoWhenTapped) {
    visit(1);
    engine::Node& canvas = *engine::stage().findNode("Canvas");

    int dismissals = 0;
    // The handle turns false when its node is destroyed, which is how the test sees the hint go
    // without touching a dead node.
    const engine::Handle<engine::Node> grown = &engine::instantiate("prefab/map-hints/map", &canvas);
    grown->get<TutorialShroudMap>()->SetCallBack([&] { ++dismissals; });
    run("wait 0.3");
    EXPECT_EQ(grown->localScale(), Vec2(1));
    // By now 3.5 seconds have passed without a tap. The count must be exactly 1, so the callback
    // may not run a second time as the hint goes.
    run("wait 3.2");
    EXPECT_EQ(dismissals, 1) << "it goes by itself";
    EXPECT_FALSE(grown);

    // Each row names a hint, the tap that dismisses it, the call that places or fills it, and the
    // text to expect. Null instead of a text means that the position is checked.
    const struct {
        const char* name;
        const char* dismissal;
        std::function<void(engine::Node&)> use;
        const char* says;
    } kHints[] = {
        {"quest", "Dismiss", [](engine::Node& hint) { hint.get<TutorialShroudQuest>()->UpdateHintPosition(3.5f); },
         nullptr},
        {"quest-icon", "OnDismissed",
         [](engine::Node& hint) { hint.get<TutorialShroudQuestIcon>()->UpdateHintPositionToCameraPosition(); },
         nullptr},
        {"didodurezi", "Dismiss", [](engine::Node& hint) { hint.get<TutorialShroudDidodurezi>()->SetText(4); },
         "You just need 4 more stars to free Rainbow Lorikeet and get a sweet reward!"},
        {"didodurezi-icon", "OnDismissed",
         [](engine::Node& hint) { hint.get<TutorialShroudDidodureziIcon>()->SetText(12); },
         "Nice work on getting 12 stars, you're on your way to rescue the first bird. Check out the Didodurezi to see "
         "your progress!"},
    };
    for (const auto& [name, dismissal, use, says] : kHints) {
        const engine::Handle<engine::Node> hint =
            &engine::instantiate(std::string("prefab/map-hints/") + name, &canvas);
        const engine::Node* pointer = hint->find("Hint");
        // Read before the hint is used: the call may move it sideways only, so its old height is
        // part of the expected position.
        const Vec2 before = pointer ? pointer->worldPosition() : Vec2(0);
        use(*hint);
        if (pointer && !says) {
            // The quest hint goes to the x it was given, the icon's hint to the camera's x, which
            // is 0.
            const float x = std::string_view(name) == "quest" ? 3.5f : 0;  // the camera looks at the origin
            EXPECT_LT(engine::distance(pointer->worldPosition(), Vec2(x, before.y)), 0.001f) << name;
        }
        if (says) EXPECT_THAT(screen::texts(), Contains(says)) << name;
        // The hints answer to different names, and each must be destroyed, not just hidden, within
        // a tenth of a second.
        run(std::string("tap ") + dismissal + "; wait 0.1");
        EXPECT_FALSE(hint) << name;
    }
}

}  // namespace
}  // namespace quillo
