#include "engine/resources/template.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/tutorials/map_hints.h"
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
        tapRoom(engine::stage().findNode("Pointer")->worldPosition() * 100.0f - Vec2(0, 90));
        run("settle");
    }
};

TEST_F(RoomTutorials, TheFirstOnesArrowLeadsFromTheFloorToTheFirstLevel) {
    run("start room; settle");
    EXPECT_THAT(offered(), ElementsAre("Floor"));
    const char* const kSaid[] = {"I'm Rud", "buy a floor", "Pick a floor", "Now apply it", "Let's play"};
    for (int step = 0; const char* said : kSaid) {
        EXPECT_EQ(stored("Room-Tutorial-Step"), step);
        EXPECT_THAT(screen::texts(), Contains(HasSubstr(said)));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        EXPECT_EQ(shows("Play"), step++ == 4);
        tapRoom({-700, 520});  // the room ignores it
        tapWhereTheArrowPoints();
    }
    EXPECT_EQ(look("Floor"), "Stuff-2");
    EXPECT_THAT(screen::popups(), ElementsAre("LEVEL_DETAIL"));
    comeBack();
    EXPECT_FALSE(shows("Stuff Tutorial"));
}

TEST_F(RoomTutorials, QuittingAfterBuyingTheFloorResumesAtThePlayButton) {
    run("start room; settle");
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
    EXPECT_LT(engine::distance(engine::stage().findNode("Arrows")->parent()->worldPosition(),
                               item(second).GetSelectorPosition()),
              0.1f);
    tapMarker(second);
    EXPECT_FALSE(shows("Arrows"));
}

TEST_F(RoomTutorials, TheRingIsExplainedAtNineItemsAndTheStarItemOnceItIsBought) {
    visit(9, "set Room-Bonus-Stuff-Tutorial-Step 0");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("room progress will increase")));
    EXPECT_NEAR(engine::stage().findNode("Pointer")->worldRotation(), 90, 0.01);
    run("tap OnOK");
    buy(offered().front());
    run("tap OnOK; settle");
    EXPECT_FALSE(shows("Bonus Stuff Tutorial"));

    buy(offered().back());
    run("tap OnOK");
    EXPECT_THAT(screen::texts(), Contains(HasSubstr("bonus decor item")));
    run("tap OnOK");
    comeBack();
    EXPECT_FALSE(shows("Bonus Stuff Tutorial"));
}

TEST_F(RoomTutorials, TheMapsTutorialAndHintRunByThemselves) {
    files.write("prefab/map.json", R"({"children": [
        {"name": "Map Hint", "TutorialShroudMap": {}},
        {"name": "Map Tutorial", "QuilloTutorialMap": {"tutorialBubble": "Words", "textInBubble": "Words"},
         "children": [{"name": "Words", "extends": "ui/label"}]}]})");
    visit(1, "set Map-Tutorial-Step 7");
    const engine::Node& map = engine::instantiate("prefab/map");
    auto& tutorial = *map.getInChildren<QuilloTutorialMap>();
    EXPECT_THAT(textOf("Words"), HasSubstr("Marrow Quay"));
    for (int click = 0; click < 3; ++click) tutorial.GoToNextStep();
    EXPECT_EQ(stored("Map-Tutorial-Step"), QuilloTutorialMap::COMPLETE);
    EXPECT_FALSE(shows("Map Tutorial"));

    int dismissals = 0;
    map.getInChildren<TutorialShroudMap>()->SetCallBack([&] { ++dismissals; });
    run("wait 3.5");
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(shows("Map Hint"));
}

}  // namespace
}  // namespace quillo
