/*
 * Plays the room list in a running scene and reads the outcome from the stage and the stored
 * values. A test sets up its saves with visit(), run() then carries out a script of taps, drags
 * and waits, and the cards tell what is unlocked, in focus and centred. The later tests ask the
 * scene's root for rooms directly and check which one is current after requests that overlap, fail
 * or outlive their scene.
 */
#include "core/loading/quillo_asset_bundles_master.h"
#include "engine/resources/template.h"
#include "rooms/room_list/quillo_room_list_item_view.h"
#include "rooms/widgets/quillo_room_shroud.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomList : public RoomSceneTest {
protected:
    // The names come in the order in which findAll returns the cards, so the ElementsAre checks
    // below test that order too.
    static Names unlocked() {
        Names names;
        for (const auto* card : engine::stage().findAll<QuilloRoomListItemView>()) {
            if (!card->IsLocked()) names.push_back(card->node().name);
        }
        return names;
    }
    static engine::Node& card(const std::string& name) { return *engine::stage().findNode(name); }
    // The scale has to be exactly 1, so a card that is still growing does not count; let the list
    // settle before asking.
    static bool hasFocus(const std::string& name) { return card(name).localScale().x == 1; }
    static bool isCentred(const std::string& name) { return std::abs(card(name).worldPosition().x) < 0.01f; }
};

TEST_F(RoomList, RevealsTheNextRoomOnce) {
    // With room 2 complete, room 3 is the one to reveal. Its card has the focus at once but is
    // still locked, and opens within the next second; its viewed mark is already stored by then.
    // The second opening finds it open and puts the focus on Room 1.
    visit(0, "set last-complete-room 2");
    run("tap ShowRoomList; settle");
    EXPECT_THAT(unlocked(), ElementsAre("Room 1", "Room 2"));
    EXPECT_TRUE(hasFocus("Room 3") && isCentred("Room 3"));
    EXPECT_EQ(stored("unlocking-room-viewed-3"), 1);
    EXPECT_FALSE(shows("Enter") || shows("HUD"));
    run("wait 1");
    EXPECT_THAT(unlocked(), ElementsAre("Room 1", "Room 2", "Room 3"));
    EXPECT_THAT(screen::flawedTexts(), IsEmpty());

    run("tap OnCancel; settle; tap ShowRoomList; settle");
    EXPECT_THAT(unlocked(), ElementsAre("Room 1", "Room 2", "Room 3"));
    EXPECT_TRUE(hasFocus("Room 1") && isCentred("Room 1"));
}

TEST_F(RoomList, WithNoRoomCompleteOnlyTheFirstIsOpenAndNothingIsRevealed) {
    visit(0);
    run("tap ShowRoomList; settle; wait 1");
    EXPECT_THAT(unlocked(), ElementsAre("Room 1"));
    EXPECT_EQ(stored("unlocking-room-viewed-1"), 1);
    EXPECT_EQ(stored("unlocking-room-viewed-2"), -1);
    EXPECT_TRUE(hasFocus("Room 1") && isCentred("Room 1"));
}

TEST_F(RoomList, ScrollingAndTappingMoveTheFocusAndOnlyAnOpenRoomIsEntered) {
    // The viewed mark set in advance spares Room 2 its reveal, so it can be entered below.
    visit(0, "set last-complete-room 1; set unlocking-room-viewed-2 1");
    run("tap ShowRoomList; settle; drag 1150 400 150 400; wait 3");
    EXPECT_FALSE(hasFocus("Room 1"));
    EXPECT_FALSE(shows("Enter"));

    run("drag 100 400 1250 400; wait 2; drag 100 400 1250 400; wait 2; tap 'Room 2'; wait 0.5");
    EXPECT_TRUE(hasFocus("Room 2") && isCentred("Room 2"));
    run("tap OnClickEnter; settle");
    EXPECT_EQ(root().CurrentRoom()->name, "2");
    EXPECT_EQ(stored("PlayerRoom"), 2);
    EXPECT_EQ(offered().size(), 3u);
    EXPECT_TRUE(shows("HUD"));
}

TEST_F(RoomList, TheBonusListIsBuiltOnce) {
    visit(1, "set room-state-br2 1");
    run("tap ShowRoomList; settle; tap OpenBonusRoomList; wait 0.5");
    // The reference is held while the main list is shown and the bonus list opened again. Cards
    // built a second time would bring the count below above four.
    const engine::Node& content = *card("Bonus List").find("Viewport/Content");
    EXPECT_NEAR(content.child(1).worldPosition().x, 0, 0.01) << "the active room is in the middle";
    EXPECT_FALSE(shows("Main List"));
    run("tap OpenMainRoomList");
    EXPECT_FALSE(shows("Bonus List"));
    run("tap OpenBonusRoomList; wait 0.5");
    EXPECT_EQ(content.childCount(), 4) << "three cards and the banner";
}

TEST_F(RoomList, TheRoomsOwnShroudCoversItOnlyWhileTheListIsOpen) {
    files.write("prefab/second-shroud.json", R"({"Image": {}, "QuilloRoomShroud": {}})");
    visit(1);
    const engine::Handle<QuilloRoomShroud> shroud = QuilloRoomShroud::Instance;
    ASSERT_TRUE(shroud);
    EXPECT_FALSE(shroud->GetVisible());
    run("tap ShowRoomList; settle");
    EXPECT_TRUE(shroud->GetVisible());
    EXPECT_FALSE(canTap("ShowRoomList"));

    engine::instantiate("prefab/second-shroud", engine::stage().findNode("Canvas"));
    EXPECT_EQ(QuilloRoomShroud::Instance.get(), shroud.get());
    run("tap OnCancel; settle");
    EXPECT_FALSE(shroud->GetVisible());
}

class RoomLoading : public RoomSceneTest {};

TEST_F(RoomLoading, ASecondRequestIsDroppedAndARestartReturnsToTheMainRoom) {
    visit(1);
    root().LoadRoom("2", false);
    // This comes while room 2 is still loading. It is dropped, not queued, so room 2 is current
    // once all has settled.
    root().LoadRoom("3", false);
    run("settle");
    EXPECT_EQ(root().CurrentRoom()->name, "2");
    root().LoadRoom("br1", false);
    run("settle");
    EXPECT_EQ(root().CurrentRoom()->name, "br1");
    // The restart leaves br1 for room 2, the main room visited before it.
    root().Restart();
    run("settle");
    EXPECT_EQ(root().CurrentRoom()->name, "2");
    EXPECT_EQ(engine::stage().findNode("Room")->childCount(), 1);
}

TEST_F(RoomLoading, ARoomThatCannotBeHadLeavesTheOldOne) {
    // Two ways to fail: room 5 has a word for its price and is logged as a problem, while room 2
    // must come from a folder that was never written and brings up the warning.
    options.game.settings.contentUrl = "file://" + files.path() + "/nothing";
    files.write("Data/Rooms/5.json", R"({"stuffList": [{"price": "dear"}]})");
    files.write("prefab/room/room-5.json", "{}");
    visit(1);
    root().LoadRoom("5", false);
    run("settle");
    EXPECT_EQ(expectProblem("Data/Rooms/5.json"), 1);

    root().LoadRoom("2", false);
    run("settle");
    expectProblem("");
    EXPECT_THAT(screen::popups(), ElementsAre("DOWNLOAD_WARNING"));
    EXPECT_EQ(root().CurrentRoom()->name, "1");
    EXPECT_EQ(stored("PlayerRoom"), 1);
}

TEST_F(RoomLoading, ALoadAndItsErrorHandlerEndWithTheirScene) {
    visit(1);
    QuilloRoomRoot::LoadScene();
    root().LoadRoom("2", false);
    run("wait 1; settle");
    EXPECT_EQ(root().CurrentRoom()->name, "1");

    // One popup, not two: a handler left over from the replaced scene would add its own.
    QuilloAssetBundlesMaster::OnError()("no network");
    run("settle");
    EXPECT_THAT(screen::popups(), ElementsAre("DOWNLOAD_WARNING"));
}

}  // namespace
}  // namespace quillo
