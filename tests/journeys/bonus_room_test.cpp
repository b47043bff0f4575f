/*
 * Follows a bonus room through its whole life: announced, opened, furnished with coupons, then
 * expired, restarted or completed. Tests set a schedule or a player level, start a run with
 * visit(), move the clock, and read both the stored progress and the texts on the screen. Coupons
 * link the two halves of the game: they are collected on the board through the counter, paid into
 * the player's balance on a win, and spent on decor in the room. What is saved outlives a visit,
 * so later visits in a test build on earlier ones.
 */
#include <fmt/format.h>

#include "board/board.h"
#include "board/elements/element.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/bonus/quillo_bonus_room_bean_counter.h"
#include "rooms/bonus/tolv_bonus_room_checker.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/quillo_room_root.h"
#include "support/game/economy_test.h"
#include "support/platform/loopback_server.h"
#include "support/platform/time_zone.h"

namespace quillo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Le;
using testing::Not;
using Counter = QuilloBonusRoomBeanCounter;

// Lies within levels 21 to 564, where a room opens by itself, so a plain visit() is enough to get
// an active bonus room.
constexpr int kOpenLevel = 400;
constexpr const char* kAnnouncement = "DRAVIK_BONUS_ROOM_COMING_SOON";
// Seven rows of eight cells. The two literals join into one string, so the slash that ends the
// first one is what separates the fourth row from the fifth.
constexpr const char* kPlainBoard =
    ". . . . . . . . / . . . . . . . . / . . . . . . . . / . . . . . . . . /"
    ". . . . . . . . / . . . . . . . . / . . . . . . . . / . . . . . . . .";

class BonusRoomTest : public EconomyTest {
protected:
    static QuilloRoomRoot& root() { return *engine::stage().find<QuilloRoomRoot>(); }
    static RoomState state(const std::string& room = "br1") { return RoomProgress::GetRoomState(room); }
    static BonusRoomProgress progress() { return QuilloBonusRoom::Progress(); }
    static int floorVariant() { return RoomProgress::GetPlayerStuffVariant("br1", "Floor"); }

    /// A new run in a main room, with the gifts and offers of the day put away.
    void visit(int level = kOpenLevel) {
        visitRoom(level);
        closePopups();
    }

    /// For the next visit.
    void schedule(const std::string& room, std::chrono::seconds fromNow) {
        // The opening time is relative to the current clock: 0s opens the room at the next visit,
        // and a negative value such as -1h places the opening in the past.
        run("set HasRateUSShowed 1");
        BonusRoomSchedule::SetNextRoom_DEBUG(room);
        BonusRoomSchedule::SetNextRoomActivated_DEBUG(platform::now() + fromNow);
    }

    void expectTexts(const std::vector<std::string>& texts) {
        EXPECT_THAT(screen::texts(), IsSupersetOf(texts));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
    }

    /// Goes from the room into the player's next level, which is this one.
    void enterLevel(const TestLevel& level) {
        // The level file is named after the player's current level number, so a visit has to come
        // first, and the file has to be in place before the tap that enters the level.
        files.write(fmt::format("Data/Levels/{}.json", player().LastPlayedLevelNumber), level.json());
        run("tap OnLevelPlayClick; wait 0.1; settle; tap Play; wait 1; settle");
    }

    int couponsOnBoard() {
        // The member function is called on every listed element, and an element counts when its
        // GetBean() result is true.
        return static_cast<int>(std::ranges::count_if(bound<Grid>().ListElements(), &IElement::GetBean));
    }

    /// Taps an item's marker and then, twice, its price.
    void tryToBuy(const std::string& name) {
        // Works only while the room that holds the item is on the screen, since both the marker
        // and the price label are looked up in the current stage.
        const auto views = engine::stage().findAll<QuilloRoomStuffView>();
        const auto view = std::ranges::find(views, name, &QuilloRoomStuffView::GetName);
        ASSERT_NE(view, views.end());
        driver().tap(engine::camera().toScreen((*view)->GetSelectorPosition()));
        run("wait 0.5");
        // The label's position is worked out once, before either tap. The second tap therefore
        // hits the same point even if the first has already changed the screen, as a hasty
        // player's would.
        const Vec2 tag =
            engine::camera().toScreen(engine::stage().find<QuilloStuffPriceLabel>()->node().worldPosition());
        driver().tap(tag);
        driver().tap(tag);
        run("wait 2.5");
    }

    /// Leaves the player in the open first room, with its floor bought and 5 coupons left.
    void furnishFloor() {
        // A fatal assertion returns only from the function that contains it, so callers wrap this
        // helper in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        visit();
        // The player gets the floor's price plus 5. Exactly 5 left afterwards shows that the
        // double tap on the price was charged once.
        player().SetBeanAmount(RoomProgress::LoadRoomInventory("br1")->stuffList.front().price + 5);
        run("tap EnterBonusRoom; settle");
        tryToBuy("Floor");
        // Variants are stored counting from 0, so the second choice is saved as 1, and the third,
        // taken in a later test, as 2.
        run("tap OnSecondItemClick; wait 0.1; tap OnOK; settle");
        ASSERT_EQ(floorVariant(), 1);
        ASSERT_EQ(player().BeanAmount(), 5);
    }
};

TEST_F(BonusRoomTest, OpensByItselfBetweenTheLevelGates) {
    // Both gates are tested on either side: 20 and 565 are just outside, 21 and 564 just inside.
    for (const auto& [level, opens] : {std::pair{20, false}, {21, true}, {564, true}, {565, false}}) {
        SCOPED_TRACE(level);
        // The state is reset for each level, and 9 old coupons are put in the purse. Opening a
        // room empties the purse to 0; where none opens, the 9 remain.
        run("set room-state-br1 0; set BeanAmount 9");
        visit(level);
        EXPECT_EQ(state() == RoomState::ACTIVE, opens);
        EXPECT_EQ(canTap("EnterBonusRoom"), opens);
        EXPECT_EQ(canTap("OnShowCouponsNote"), opens);
        EXPECT_EQ(player().BeanAmount(), opens ? 0 : 9);
        if (opens) expectTexts({"48h 00m"});
    }
}

TEST_F(BonusRoomTest, IsAnnouncedOnceAndOpensWhenTheCountdownEnds) {
    // The countdown rounds minutes up: 10 minutes and 20 seconds are shown as 11m.
    schedule("br2", 51h + 10min + 20s);
    visitRoom(kOpenLevel);
    ASSERT_EQ(screen::popups().back(), kAnnouncement);
    expectTexts({RoomProgress::LoadRoomInventory("br2")->subject, "51h", "11m"});
    doubleTap("OnOK");
    closePopups();
    EXPECT_FALSE(canTap("OnComingSoonClick"));
    run("tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
    expectTexts({"Opens in", "Coming soon!"});
    // The list splits the same 51 hours into days and hours: 2 times 24 plus 3.
    EXPECT_THAT(screen::texts(), Contains(testing::StartsWith("02d 03h ")));
    EXPECT_FALSE(canTap("OnClickEnter"));

    // Scheduling the same room again must not repeat the announcement by itself; it comes back
    // only when the player taps for it. The 90 seconds round up to two minutes.
    schedule("br2", 90s);
    visitRoom(kOpenLevel);
    EXPECT_THAT(screen::popups(), Not(Contains(kAnnouncement)));
    closePopups();
    expectTexts({"00h 02m"});
    run("tap OnComingSoonClick; settle");
    EXPECT_THAT(screen::popups(), ElementsAre(kAnnouncement));
    // After 80 seconds the 90 are not yet over, and 15 more take the clock past them. The room has
    // to open while the player stays in the main room, without a new visit.
    run("tap OnOK; wait 80");
    EXPECT_EQ(state("br2"), RoomState::UNKNOWN);
    run("wait 15");
    EXPECT_EQ(state("br2"), RoomState::ACTIVE);
    EXPECT_FALSE(canTap("OnComingSoonClick"));

    run("tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
    expectTexts({"Open now! Spend coupons here."});
    doubleTap("OnClickEnter");
    run("wait 1; settle");
    EXPECT_EQ(root().CurrentRoom()->name, "br2");
    EXPECT_FALSE(canTap("EnterBonusRoom"));
    run("tap ExitBonusRoom; settle");
    EXPECT_FALSE(root().IsBonusRoom());
    EXPECT_TRUE(canTap("EnterBonusRoom"));
}

TEST_F(BonusRoomTest, ALatePlayerGetsOnlyARoomWhoseLastDayTheySaw) {
    schedule("br3", 1h);
    visit(565);
    EXPECT_EQ(progress(), BonusRoomProgress::NONE);
    visit(564);
    // Two hours on, the room that was due in one hour has been open for one, which leaves 47 of
    // its 48 hours. Level 600 is past the gate, but the visit at 564 happened during the
    // countdown.
    run("clock 7200");
    visit(600);
    EXPECT_EQ(state("br3"), RoomState::ACTIVE);
    expectTexts({"47h 00m"});
}

TEST_F(BonusRoomTest, ABadOrBygoneScheduleOpensNothing) {
    for (const char* flaw : {"settext next_bonus_room_DEBUG 3", "settext next_bonus_room_activated_DEBUG soon",
                             "set bonus_room_expired_in_minutes_DEBUG 60"}) {
        SCOPED_TRACE(flaw);
        // A good schedule is written first and one value is then spoiled: the room's name, its
        // time, or its length. In the last case a room of 60 minutes was due an hour ago, so its
        // time is already up.
        schedule("br1", -1h);
        run(flaw);
        visit();
        EXPECT_EQ(progress(), BonusRoomProgress::NONE);
        EXPECT_EQ(state(), RoomState::UNKNOWN);
    }
}

TEST_F(BonusRoomTest, CouponsArePlayedForAndSpentOnDecorThatLasts) {
    run("set HasRateUSShowed 1");
    visit();
    run("tap OnShowCouponsNote; settle");
    expectTexts({"Match pieces that carry a coupon"});
    doubleTap("OnGoToEvent");
    ASSERT_EQ(root().CurrentRoom()->name, "br1");
    // Opening the room left the purse empty, so this purchase has to fail with a message and store
    // no variant.
    tryToBuy("Floor");
    EXPECT_EQ(floorVariant(), RoomProgress::NO_VARIANT);
    expectTexts({"Not enough coupons. Beat design levels to earn more coupons!"});

    const int price = root().CurrentRoom()->stuffList.front().price;
    int earned = 0;
    // Each win is on a new level number, and the limit of 8 wins keeps the loop from running on if
    // coupons stop coming.
    for (int wins = 0; earned < price; ++wins) {
        ASSERT_LT(wins, 8);
        visit(kOpenLevel + wins);
        enterLevel({.board = kPlainBoard, .moves = 60, .goals = {{"ELEMENT_01", 50}}, .reward = 80});
        EXPECT_THAT(couponsOnBoard(), AllOf(Ge(Counter::INITIAL_MIN_BEANS), Le(Counter::INITIAL_MAX_BEANS)));
        run("play; settle; wait 3");
        ASSERT_THAT(screen::popups(), ElementsAre("LEVEL_COMPLETED"));
        // The purse has to match the running total after every win, so a level that paid twice or
        // not at all is noticed at once.
        earned += Counter::instance->GetAmount();
        expectTexts({std::to_string(Counter::instance->GetAmount())});
        ASSERT_EQ(player().BeanAmount(), earned);
    }

    visit();
    const int coins = player().Coins();
    doubleTap("EnterBonusRoom");
    tryToBuy("Floor");
    run("tap OnThirdItemClick; wait 0.1; tap OnOK; settle; wait 1");
    expectTexts({std::to_string(earned - price)});
    // The new run an hour later reads everything back from what was saved: the third variant, the
    // remaining coupons, and a coin balance that decor bought with coupons never touched.
    run("clock 3600");
    visit();
    EXPECT_FALSE(root().IsBonusRoom());
    EXPECT_EQ(floorVariant(), 2);
    EXPECT_EQ(player().BeanAmount(), earned - price);
    EXPECT_EQ(player().Coins(), coins);
}

TEST_F(BonusRoomTest, ALevelHoldsTenCouponsAtOnceAndFiftyInAllAndALostOnePaysNone) {
    visit();
    enterLevel({.board = kPlainBoard, .moves = 150});
    // Plays single moves until the level ends with a popup, checking the limit on coupons in play
    // after each one.
    while (screen::popups().empty()) {
        run("play greedy 1; settle");
        ASSERT_LE(couponsOnBoard(), Counter::BEAN_CONCURRENT_LIMIT);
    }
    // Coupons still on the board count towards the level's total, so only the sum of collected and
    // waiting ones reaches the maximum.
    EXPECT_EQ(Counter::instance->GetAmount() + couponsOnBoard(), Counter::MAX_BEANS);
    expectTexts({fmt::format("X{}", Counter::instance->GetAmount())});
    closePopups();
    // The counter showed the collected coupons, yet a lost level adds none of them to the purse.
    EXPECT_EQ(player().BeanAmount(), 0);
}

TEST_F(BonusRoomTest, TheCouponCounterShowsNoEmptyBoxBeforeItsFirstCoupon) {
    visit();
    enterLevel({.board = kPlainBoard, .moves = 60});
    const engine::Node& counter = Counter::instance->node();
    const engine::Node* tray = counter.find("Tray");
    const auto* amount = counter.find("Amount")->get<engine::Label>();
    ASSERT_TRUE(tray && amount);
    EXPECT_TRUE(counter.activeInHierarchy());
    // An empty text alone would still leave the box behind it visible, so the tray has to be
    // inactive while the counter's own node stays active.
    EXPECT_EQ(amount->text(), "");
    EXPECT_FALSE(tray->activeInHierarchy());

    for (int move = 0; Counter::instance->GetAmount() == 0; ++move) {
        ASSERT_LT(move, 30);
        run("play greedy 1; settle");
    }
    run("wait 2; settle");
    EXPECT_EQ(amount->text(), std::to_string(Counter::instance->GetAmount()));
    EXPECT_TRUE(tray->activeInHierarchy());
}

TEST_F(BonusRoomTest, APieceThatIsReplacedMakesWayForAnotherCoupon) {
    visit();
    enterLevel({.board = kPlainBoard});
    Board& board = bound<Board>();
    // Takes every coupon off the board by replacing its piece instead of matching it, so none of
    // them is collected.
    for (IElement* piece : board.grid.ListElements()) {
        if (piece->GetBean()) board.grid.ReplaceElement(*piece, *board.creator.createSimpleElement(ElementColor::NONE));
    }
    ASSERT_EQ(couponsOnBoard(), 0);
    // Offers every piece a coupon ten times over. The board can fill up to the limit again only if
    // the replaced pieces no longer count as carriers, and it must not go beyond it.
    for (int round = 0; round < 10; ++round) {
        for (IElement* piece : board.grid.ListElements()) Counter::instance->TryPushBean(*piece);
    }
    EXPECT_EQ(couponsOnBoard(), Counter::BEAN_CONCURRENT_LIMIT);
}

TEST_F(BonusRoomTest, ALevelHasNoCouponsWhileNoRoomIsOpen) {
    // Level 600 is past the last gate of 564 and no countdown was seen, so no room is open.
    visit(600);
    enterLevel({.board = kPlainBoard});
    run("play greedy 5");
    EXPECT_EQ(couponsOnBoard() + Counter::instance->GetAmount(), 0);
    EXPECT_THAT(screen::texts(), Not(Contains("Coupons")));
}

TEST_F(BonusRoomTest, EndsUnderThePlayerAndLosesItsDecor) {
    schedule("br1", 0s);
    ASSERT_NO_FATAL_FAILURE(furnishFloor());
    // 48 hours less 60 seconds is 172740 seconds. After 2 more, under a minute is left, which
    // still shows as 00h 01m.
    run(fmt::format("clock {}; wait 2", (48h - 60s).count()));
    expectTexts({"00h 01m"});
    const RoomStuff next = root().CurrentRoom()->stuffList[1];
    player().SetBeanAmount(next.price);
    tryToBuy(next.name);
    ASSERT_TRUE(canTap("OnOK"));

    // The room ends while an item is chosen but not confirmed. The browser has to close without
    // storing the item, and the floor bought earlier goes too.
    run("wait 60; settle");
    EXPECT_FALSE(canTap("OnOK"));
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("br1", next.name), RoomProgress::NO_VARIANT);
    EXPECT_EQ(state(), RoomState::EXPIRED);
    EXPECT_EQ(floorVariant(), RoomProgress::NO_VARIANT);
    EXPECT_FALSE(root().IsBonusRoom());
    for (const char* button : {"EnterBonusRoom", "ExitBonusRoom", "OnShowCouponsNote"}) EXPECT_FALSE(canTap(button));
    run("tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
    expectTexts({"This event has ended."});
    EXPECT_FALSE(canTap("OnClickEnter"));
}

TEST_F(BonusRoomTest, MovingTheClockTooFarEitherWayStartsTheRoomAfresh) {
    // One hour back lies before the room's opening, and 49 hours on lies beyond its 48. Either way
    // the next visit opens the room anew, without the old floor or coupons.
    for (const std::chrono::seconds move : {-1h, 49h}) {
        SCOPED_TRACE(move.count());
        ASSERT_NO_FATAL_FAILURE(furnishFloor());
        run(fmt::format("clock {}", move.count()));
        visit();
        EXPECT_EQ(floorVariant(), RoomProgress::NO_VARIANT);
        EXPECT_EQ(player().BeanAmount(), 0);
        EXPECT_EQ(state(), RoomState::ACTIVE);
    }
}

TEST_F(BonusRoomTest, OutlastsTheEndOfSummerTime) {
    const TimeZone berlin("Europe/Berlin");
    // Berlin leaves summer time at 01:00 UTC on this day. The room opens at 02:45 local time, and
    // half an hour later local clocks show 02:15, so a reckoning in local time would see the clock
    // go backwards.
    options.now = *platform::parseIsoTime("2026-10-25T00:45:00Z");
    ASSERT_NO_FATAL_FAILURE(furnishFloor());
    run("clock 1800");
    visit();
    EXPECT_EQ(floorVariant(), 1);
    expectTexts({"47h 30m"});
}

TEST_F(BonusRoomTest, ACompleteRoomIsKeptForGood) {
    ASSERT_NO_FATAL_FAILURE(furnishFloor());
    RoomProgress::SetRoomState("br1", RoomState::COMPLETE);
    // About eleven and a half days, far past the 48 hours, to show that completion overrides
    // expiry. No event is running any more, yet the room can still be entered from the list.
    run("clock 999999");
    visit();
    EXPECT_EQ(progress(), BonusRoomProgress::NONE);
    run("tap ShowRoomList; settle; tap OpenBonusRoomList; wait 1");
    expectTexts({"Room complete!"});
    run("tap OnClickEnter; wait 1; settle");
    EXPECT_EQ(root().CurrentRoom()->name, "br1");
    EXPECT_EQ(floorVariant(), 1);
}

TEST_F(BonusRoomTest, NeedsTheNetworksTimeToOpenButNotToStayOpen) {
    LoopbackServer server;
    // The address has to be set before the first visit starts the game. A reply dated "yesterday"
    // holds no readable time, so no room opens.
    options.game.settings.timeUrl = server.url("/");
    const LoopbackServer::Reply undated{.headers = {{"Date", "yesterday"}}};
    server.reply("/", undated);
    visit();
    EXPECT_EQ(progress(), BonusRoomProgress::NONE);

    // The device's clock is a minute ahead.
    server.reply("/", {.headers = {{"Date", "Thu, 05 Mar 2026 11:59:00 GMT"}}});
    visit();
    EXPECT_EQ(progress(), BonusRoomProgress::IN_ACTIVE);

    // The network's time is lost again, but the room opened on the previous visit has to stay
    // open.
    server.reply("/", undated);
    visit();
    EXPECT_EQ(progress(), BonusRoomProgress::IN_ACTIVE);
}

TEST_F(BonusRoomTest, TheScheduleServerIsBelievedOnlyAboutABonusRoomAndATime) {
    LoopbackServer server;
    options.game.settings.scheduleUrl = server.url();
    visitRoom();
    // Serves one reply, runs the check as a routine on the room's root, which is why a room is
    // visited first, and returns the stored room and time as one string.
    const auto ask = [&](const char* reply, int status = 200) {
        server.reply("/luck/", {.body = reply, .status = status});
        engine::startRoutine(root(), TolvBonusRoomChecker::checkBonusRoom({}));
        run("wait 0.1");
        return TolvBonusRoomChecker::GetNextRoom() + " " + TolvBonusRoomChecker::GetNextRoomActivated();
    };
    // Each reply breaks one thing: a name that is no bonus room, an unreadable time, a missing
    // field, a wrong first field. None may replace the stored defaults, and each one reports a
    // problem, four in all.
    for (const char* reply : {"br;../3;2026-04-01 08:00:00", "br;br2;April", "br;br2", "rf;br2;2026-04-01 08:00:00"}) {
        EXPECT_EQ(ask(reply), "brNA brstNA") << reply;
    }
    EXPECT_EQ(expectProblem("[TolvBonusRoomChecker]"), 4);
    EXPECT_EQ(ask("br;br2;2026-04-01 08:00:00"), "br2 2026-04-01 08:00:00");
    // Whatever its status, a reply is a reply.
    EXPECT_EQ(ask("br;br3;2026-04-02 08:00:00", 503), "br3 2026-04-02 08:00:00");
}

}  // namespace
}  // namespace quillo
