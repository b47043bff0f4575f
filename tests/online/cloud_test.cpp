/*
 * Checks how a saved game travels to and from the cloud: its JSON form, the rule that decides
 * between the cloud copy and the device, the popup that leaves the choice to the player, and the
 * saves made when the game loses focus or quits. The fixture's tests share one QuilloFirebase
 * instance and its switch for background sync, which is why they set the switch themselves where
 * it matters.
 */
#include "online/cloud/quillo_firebase.h"
#include "online/cloud/quillo_sync_request_popup_view.h"
#include "online/online_test.h"
#include "online/room_records.h"
#include "online/room_scene.h"
#include "rooms/model/room_progress.h"

namespace quillo {
namespace {

class CloudTest : public OnlineTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since Initialize() is handed its player and
        // bound objects. cloud() dereferences the instance unchecked and so depends on this call.
        OnlineTest::SetUp();
        QuilloFirebase::Initialize(player(), bound<RoomScene>(), bound<RoomRecords>());
    }

    static QuilloFirebase& cloud() { return *QuilloFirebase::Instance(); }
};

TEST(CloudRecords, GoToJsonAndBack) {
    // The timestamp lies above 2^53, where a double can no longer hold every whole number, so its
    // last digit survives only if it is read as an integer.
    const CloudGameState state{639'000'000'000'000'001, 12, 3, 400, 5, "abcd1234", 2};
    EXPECT_EQ(state.ToJson(),
              R"({"timestamp":639000000000000001,"level":12,"room":3,"coinsAmount":400,"beansAmount":5,)"
              R"("statsUIDView":"abcd1234","lastCompleteRoom":2})");
    EXPECT_EQ(CloudGameState::FromJson(state.ToJson()), state);

    CloudRoom room{.stuffList = {{"Sofa", true, 2}}, .state = RoomState::COMPLETE};
    EXPECT_EQ(room.ToJson(), R"({"stuffList":[{"name":"Sofa","isMounted":true,"variantIndex":2}],"starStuff":null,)"
                             R"("state":3,"expiredString":""})");
    EXPECT_FALSE(room.GetExpired());
    room.starStuff = {"Star"};
    room.SetExpired(platform::VirtualClock::kDefaultStart);
    EXPECT_EQ(CloudRoom::FromJson(room.ToJson()), room);
    EXPECT_EQ(room.GetExpired(), platform::VirtualClock::kDefaultStart);

    // Each text must be refused as a whole, not read in part. The last number is 2^32 + 3; cut to
    // 32 bits it would turn into 3, the value of COMPLETE.
    for (const char* json :
         {"", "[]", R"({"stuffList": [3]})", R"({"state": "done"})", R"({"state": 1e300})", R"({"state": 4294967299})"})
        EXPECT_FALSE(CloudRoom::FromJson(json)) << json;
}

TEST_F(CloudTest, LoadsOnlyAStateThatIsFurtherOnOrNewer) {
    // The device stands at level 12 with timestamp 500. A higher level wins even with timestamp 1;
    // at the same level only a later timestamp does, so 500 against 500 keeps the device's state;
    // a lower level loses even when newer.
    const struct {
        std::optional<CloudGameState> found;
        bool loads;
    } kCases[] = {
        {{{.timestamp = 1, .level = 13}}, true},    {{{.timestamp = 501, .level = 12}}, true},
        {{{.timestamp = 500, .level = 12}}, false}, {{{.timestamp = 900, .level = 11}}, false},
        {{{.timestamp = 900, .level = 0}}, false},  {std::nullopt, false},
    };
    for (const auto& [found, loads] : kCases) {
        SCOPED_TRACE(found ? found->ToJson() : "none");
        player().SetLastPlayedLevelNumber(12);
        player().SetFirebaseSyncTimestamp(500);
        bool saved = false;
        cloud().ApplySyncRule(found, {}, [&] { saved = true; });
        EXPECT_EQ(saved, !loads);
        // A loaded state brings its own timestamp, a saved one gets the present time. The
        // comparison needs a clock that stands still between the two calls.
        EXPECT_EQ(player().FirebaseSyncTimestamp(), loads ? found->timestamp : CloudGameState::CreateTimestamp());
    }
    EXPECT_THAT(takeRequests(), testing::IsEmpty());
}

TEST_F(CloudTest, AppliesTheCloudCopyOnlyWhenThePlayerChoosesIt) {
    const CloudGameState stored{.timestamp = 9, .level = 40, .room = 2, .coinsAmount = 77, .lastCompleteRoom = 1};
    player().SetBeanAmount(6);
    player().SetLastCompleteRoom(3);
    // "Keep" comes first, while the player still has the 1000 coins that it must leave alone.
    // Either answer switches background sync on.
    for (const std::string answer : {"Keep", "Load"}) {
        QuilloFirebase::BackgroudSyncIsEnabled() = false;
        QuilloSyncRequestPopupView::Offer(bound<PopupCommand>(), player(), stored);
        run("settle");
        EXPECT_THAT(screen::texts(), testing::IsSupersetOf({"1", "1000", "40", "77"}));
        EXPECT_THAT(screen::flawedTexts(), testing::IsEmpty());
        run("tap " + answer + "; settle");
        EXPECT_TRUE(QuilloFirebase::BackgroudSyncIsEnabled());
        EXPECT_EQ(player().Coins(), answer == "Load" ? 77 : 1000);
    }
    EXPECT_EQ(player().LastPlayedLevelNumber, 40);
    EXPECT_EQ(player().CurrentRoomNumber(), 2);
    // Loading took over level, room and coins, but beans and the last complete room stay as they
    // were, although the copy names room 1.
    EXPECT_EQ(player().BeanAmount(), 6);
    EXPECT_EQ(player().GetLastCompleteRoom(), 3);
}

TEST_F(CloudTest, CoinsBelowZeroInACloudCopyAreLoggedWithTheirKeyAndTakenAsZero) {
    cloud().LoadGameState({.level = 3, .room = 1, .coinsAmount = -5, .beansAmount = 4}, {});
    EXPECT_EQ(player().Coins(), 0);
    EXPECT_EQ(player().BeanAmount(), 4);
    EXPECT_EQ(expectProblem("\"CoinAmount\" cannot be -5"), 1);
}

TEST_F(CloudTest, SavesOnLeavingOnlyWithBackgroundSync) {
    EXPECT_EQ(engine::stage().findAll<QuilloFirebase>().size(), 1u);
    // With background sync off, losing focus writes no timestamp.
    engine::Engine::current().focusChanged(false);
    engine::Engine::current().focusChanged(true);
    EXPECT_EQ(player().FirebaseSyncTimestamp(), 0);

    QuilloFirebase::BackgroudSyncIsEnabled() = true;
    engine::Engine::current().focusChanged(false);
    EXPECT_EQ(player().FirebaseSyncTimestamp(), CloudGameState::CreateTimestamp());

    engine::Engine::current().focusChanged(true);
    // Moves the clock on, so that the save made on quitting can be told from the one made when
    // focus was lost.
    run("wait 1");
    const auto quitAt = CloudGameState::CreateTimestamp();
    quit();
    driver();
    EXPECT_EQ(platform::prefs().getString("ModifiedTimestamp"), std::to_string(quitAt));
}

TEST_F(CloudTest, GivesUpOnATaskAfterFiveSeconds) {
    int continued = 0;
    // The task never reports that it is done. The continuation still runs, once, between 4.9 and
    // 5.1 seconds.
    cloud().ContinueTask([] { return false; }, [&] { ++continued; });
    run("wait 4.9");
    EXPECT_EQ(continued, 0);
    run("wait 0.2");
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace quillo
