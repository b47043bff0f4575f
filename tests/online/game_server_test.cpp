#include <fmt/format.h>

#include "core/player/player_subjects.h"
#include "core/services/stats_manager.h"
#include "engine/ui/label.h"
#include "online/online_test.h"
#include "online/server/database_manager.h"
#include "online/server/refound_manager.h"
#include "rooms/meters/gem_meter_view.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Delivery = LoopbackServer::Delivery;

constexpr const char* kDigestOfAnn = "0cc175b9c0f1b6a831c399e269772661";
constexpr const char* kServerUserId = "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee";

std::string selfData(const std::string& time, const std::string& userId = kServerUserId) {
    return userId + ";700;8000;1;2;3;4;5;99;6;99;99;" + time;
}

class GameServerTest : public OnlineTest {
protected:
    DatabaseManager& database() { return bound<DatabaseManager>(); }

    /// Gems, coins, then the boosters in the order of the snapshot.
    std::string economy() {
        using enum BoosterType;
        std::string text = fmt::format("{} {}", player().Gems(), player().Coins());
        for (const auto type :
             {PRE_LEVEL_EXTRA_MOVES, PRE_LEVEL_STRIPE_BOMBS, PRE_LEVEL_SUPER_COLORS, HUMMER, BRUSH, BOWL}) {
            text += fmt::format(" {}", player().GetBoosterAsset(type));
        }
        return text;
    }
};

TEST_F(GameServerTest, SendsTheSnapshotByteForByte) {
    database().UpdateSelfLocalData(selfData("2020-01-01 00:00:00", kUserId));
    player().SetScore(1, 100);
    player().SetScore(2, 100);
    driver().clock.set(platform::Instant(std::chrono::seconds(1709647389)));
    database().SaveSelfData();
    EXPECT_THAT(takeRequests(),
                ElementsAre(fmt::format("GET /logstores/brel_lin/track?APIVersion=0.6.0&UID={}&GEMS=700&COINS=8000"
                                        "&PRE_EXTRA_MOVE=1&PRE_STRIPE_BOMB=2&PRE_SUPER_COLOR=3&BOOSTER_HUMMER=4"
                                        "&BOOSTER_BRUSH=5&BOOSTER_SUPER_COLOR=6&HIGHEST_LEVEL=2&UNLOCKED_BIRDS=0"
                                        "&SAVED_TIME=2024-03-05%2014%3a03%3a09",
                                        kUserId)));
    EXPECT_EQ(platform::prefs().getString("DataLastSavedTime"), "2024-03-05 14:03:09");
}

TEST_F(GameServerTest, TakesANewerServerCopyOnceAndKeepsWhatIsEarnedAfterwards) {
    logIn();
    server.reply("/LoadSelfData/", {selfData("2026-01-01 00:00:00") + "\n"});
    revisitRoom();
    EXPECT_THAT(takeRequests(), testing::Contains(std::string("GET /LoadSelfData/?FBID=") + kDigestOfAnn));
    EXPECT_EQ(economy(), "700 8000 1 2 3 4 5 6");
    EXPECT_EQ(bound<StatsManager>().getUserId(), kServerUserId);

    player().SetCoins(8500);
    revisitRoom();
    EXPECT_EQ(player().Coins(), 8500);
    EXPECT_THAT(takeRequests(), testing::Not(testing::Contains(HasSubstr(kTrackPath))));
}

TEST_F(GameServerTest, TakesEachServerCopyOnceWhicheverClockIsAhead) {
    logIn();
    // The device's clock reads 5 March 2026: the first copy is older, the second from its future.
    for (const char* stamp : {"2026-01-01 00:00:00", "2027-01-01 00:00:00"}) {
        server.reply("/LoadSelfData/", {selfData(stamp)});
        revisitRoom();
        EXPECT_EQ(player().Coins(), 8000) << stamp;

        // A win stamps the device's time on the snapshot it sends.
        player().SetCoins(9073);
        database().SaveSelfData();
        revisitRoom();
        EXPECT_EQ(player().Coins(), 9073) << stamp;
    }
}

TEST_F(GameServerTest, EveryMeterShowsAServerCopyAsSoonAsItIsTaken) {
    server.reply("/me", {R"({"id": "a", "first_name": "Ann"})"});
    server.reply("/me/apprequests", {R"({"data": []})"});
    server.reply("/LoadSelfData/", {selfData("2026-01-01 00:00:00")});
    run("tap OnLivesAddClick; settle; tap OnConnect; tap OnConfirm; settle; wait 0.3");
    ASSERT_EQ(economy(), "700 8000 1 2 3 4 5 6");

    const auto hud = [](const char* counter) {
        return engine::stage().root().findBelow(counter)->find("Amount")->get<engine::Label>()->text();
    };
    EXPECT_EQ(hud("Coins"), "8000");
    EXPECT_EQ(hud("Gems"), "700");
    EXPECT_EQ(engine::stage().find<GemMeterView>()->node().getInChildren<engine::Label>()->text(), "700");
}

TEST_F(GameServerTest, SendsTheDeviceCopyWhenThatIsNewer) {
    const std::string before = economy();
    platform::prefs().setString("DataLastSavedTime", "2026-01-01 00:00:01");
    EXPECT_TRUE(database().UpdateSelfLocalData(selfData("2026-01-01 00:00:00")));
    EXPECT_THAT(takeRequests(), ElementsAre(HasSubstr("&GEMS=50&COINS=1000&")));

    EXPECT_TRUE(database().UpdateSelfLocalData(selfData("2030-01-01 00:00:00") + ";;"));
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_EQ(economy(), before);
}

TEST_F(GameServerTest, TakesTheBalancesAndOnlyAUserIdOfTheServersLength) {
    const std::string odd = "aaaaaaaa-bbbb-cccc-dddd-&admin=1&x=y";
    const std::pair<std::string, std::string> kCases[] = {
        // server's id                      user id afterwards
        {std::string(kServerUserId).substr(1), kUserId},
        {std::string(kServerUserId) + "e", kUserId},
        {odd, odd},
    };
    int year = 2026;
    for (const auto& [serverId, adopted] : kCases) {
        player().SetGems(50);
        database().UpdateSelfLocalData(selfData(fmt::format("{}-01-01 00:00:00", year++), serverId));
        EXPECT_EQ(player().Gems(), 700) << serverId;
        EXPECT_EQ(bound<StatsManager>().getUserId(), adopted) << serverId;
    }

    // An adopted id adds no fields of its own to what is sent.
    database().SaveSelfData();
    EXPECT_THAT(takeRequests(), ElementsAre(HasSubstr("&UID=aaaaaaaa-bbbb-cccc-dddd-%26admin%3d1%26x%3dy&GEMS=")));
}

TEST_F(GameServerTest, NeedsALoginForThePlayersOwnRecords) {
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfData), "failed");
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfLevelScore), "failed");
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(GameServerTest, LoadsOwnScoresAndUploadsWhenTheServerHasNone) {
    logIn();
    server.reply("/LoadLevelScore/", {"1;500;3;0;9;1;1751;9;1;2000000000;9;1;2;600;2;3;;;4;700;1"});
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfLevelScore), "done");
    EXPECT_THAT(player().GetScoreList(), ElementsAre(500, 600));
    EXPECT_THAT(player().GetStarsList(), ElementsAre(3, 2));
    EXPECT_THAT(takeRequests(), ElementsAre(std::string("GET /LoadLevelScore/?FBID=") + kDigestOfAnn));

    server.reply("/LoadLevelScore/", {""});
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfLevelScore), "done");
    EXPECT_THAT(takeRequests(), ElementsAre(StartsWith("GET /LoadLevelScore/"), HasSubstr("&HIGHEST_LEVEL=2&")));
}

TEST_F(GameServerTest, CreditsAndAcknowledgesFundsOnly) {
    bound<StatsManager>().setUserId("a&b");
    server.reply("/LoadServerCommands/", {"6;wipe;all;7 a;addfunds;25;"});
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadServerCommands), "done");
    EXPECT_EQ(player().Gems(), 75);
    EXPECT_THAT(takeRequests(), ElementsAre("GET /LoadServerCommands/?UID=a%26b", HasSubstr("&GEMS=75&"),
                                            "POST /DeleteServerCommand/ ID=7%20a"));
}

TEST_F(GameServerTest, CreditsARefundAndAcknowledgesOnlyThat) {
    const std::string poll = std::string("POST /aaa/ ID=") + kUserId;
    for (const char* nothingOwed : {"", "rf;", "xx;25", "rf"}) {
        server.reply("/aaa/", {nothingOwed});
        EXPECT_EQ(outcomeOf(&RefoundManager::checkRefunds), "done") << nothingOwed;
        EXPECT_THAT(takeRequests(), ElementsAre(poll));
    }
    server.reply("/aaa/", {"rf;25"});
    EXPECT_EQ(outcomeOf(&RefoundManager::checkRefunds), "done");
    EXPECT_EQ(player().Gems(), 75);
    EXPECT_THAT(takeRequests(), ElementsAre(poll, std::string("POST /ccc/ ID=") + kUserId));

    server.reply("/aaa/", {"rf;2147483647"});
    outcomeOf(&RefoundManager::checkRefunds);
    EXPECT_EQ(player().Gems(), 2147483647);
}

TEST_F(GameServerTest, ChangesNothingForABadReply) {
    logIn();
    expectProblem("[Server]");
    const std::string sound = selfData("2026-01-01 00:00:00");
    const struct {
        std::string path;
        std::function<std::string()> load;
        std::string sound;
        std::vector<std::string> senseless;
    } kLoads[] = {
        {"/LoadSelfData/",
         [&] { return outcomeOf(&DatabaseManager::LoadSelfData); },
         sound,
         {"", "<html>\xff", sound.substr(0, 50), sound.substr(0, sound.size() - 1),
          "id;7;8;1;2;3;4;5;9;six;9;9;2026-01-01 00:00:00", "id;7;99999999999;1;2;3;4;5;9;6;9;9;2026-01-01 00:00:00"}},
        {"/LoadLevelScore/",
         [&] { return outcomeOf(&DatabaseManager::LoadSelfLevelScore); },
         "1;500;3",
         {"<html>", "1;500;3;2;60", "1;500;3;2;six;1"}},
        {"/LoadServerCommands/",
         [&] { return outcomeOf(&DatabaseManager::LoadServerCommands); },
         "1;addfunds;5",
         {"<html>", "1;addfunds;5;2;addf", "1;addfunds;5;2;addfunds;lots"}},
        {"/aaa/", [&] { return outcomeOf(&RefoundManager::checkRefunds); }, "rf;250000", {"rf;lots", "rf;99999999999"}},
    };

    const std::string before = economy();
    for (const auto& [path, load, body, senseless] : kLoads) {
        const auto check = [&](const LoopbackServer::Reply& reply, const char* outcome) {
            SCOPED_TRACE(path + " " + reply.body.substr(0, 100));
            server.reply(path, reply);
            platform::http().limitTimeouts(reply.delivery == Delivery::Held ? 0.2f : 60);
            EXPECT_EQ(load(), outcome);
            EXPECT_LE(takeRequests().size(), 1u);
            EXPECT_EQ(economy(), before);
            EXPECT_THAT(player().GetScoreList(), IsEmpty());
        };
        for (const std::string& text : senseless) check({text}, "");
        check({.body = body, .status = 500}, "failed");
        check({.body = body, .delivery = Delivery::CutShort}, "failed");
        check({.body = body, .delivery = Delivery::Held}, "failed");
        check({body + std::string(2 << 20, ' ')}, "failed");
    }
}

TEST_F(GameServerTest, ABalanceBelowZeroInAServerCopyIsLoggedWithItsKeyAndTakenAsZero) {
    EXPECT_TRUE(database().UpdateSelfLocalData("id;-7;-8;1;-2;3;4;5;99;6;99;99;2026-01-01 00:00:00"));
    EXPECT_EQ(economy(), "0 0 1 0 3 4 5 6");
    for (const char* key :
         {"\"Gem\" cannot be -7", "\"CoinAmount\" cannot be -8", "\"BoosterPRE_LEVEL_STRIPE_BOMBS\""}) {
        EXPECT_EQ(expectProblem(key), 1) << key;
    }
    EXPECT_EQ(bound<PlayerGems>().GetAmount(), 0);
}

TEST_F(GameServerTest, TheLargestBalancesOfAServerCopyAreTakenAndStayThere) {
    EXPECT_TRUE(
        database().UpdateSelfLocalData("id;2147483647;2147483647;2147483647;0;0;0;0;0;0;0;0;2026-01-01 00:00:00"));
    EXPECT_EQ(economy(), "2147483647 2147483647 2147483647 0 0 0 0 0");
    server.reply("/LoadServerCommands/", {"1;addfunds;5;2;addfunds;2147483647"});
    EXPECT_EQ(outcomeOf(&DatabaseManager::LoadServerCommands), "done");
    server.reply("/aaa/", {"rf;25"});
    EXPECT_EQ(outcomeOf(&RefoundManager::checkRefunds), "done");
    EXPECT_EQ(player().Gems(), 2147483647);
}

TEST_F(GameServerTest, ASavedTimeThatIsNoTimeIsLoggedByItsKeyAndCountsAsNone) {
    logIn();
    for (const char* saved : {"garbage", ""}) {
        SCOPED_TRACE(saved);
        player().SetCoins(1000);
        platform::prefs().deleteKey("ServerCopyTakenTime");
        platform::prefs().setString("DataLastSavedTime", saved);
        server.reply("/LoadSelfData/", {selfData("2026-01-01 00:00:00")});
        EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfData), "done");
        EXPECT_EQ(player().Coins(), 8000);
        EXPECT_EQ(expectProblem(fmt::format("The saved \"DataLastSavedTime\" is \"{}\"", saved)), 1);
    }
    EXPECT_FALSE(logged.contains("[Server]"));
}

TEST_F(GameServerTest, ATakenTimeLaterThanTheServersOwnIsLoggedAndSetAside) {
    logIn();
    const struct {
        const char* taken;
        const char* serverDate;  ///< of the reply, if it has one
        bool takesTheCopy;
    } kCases[] = {
        {"9999-12-31 23:59:59", nullptr, true},
        {"9999-12-31 23:59:59", "Wed, 01 Apr 2026 00:00:00 GMT", true},
        {"2026-03-01 00:00:00", nullptr, true},  // with no date, the copy's time is all that is known of the server's
        {"2026-03-01 00:00:00", "Wed, 01 Apr 2026 00:00:00 GMT", false},  // the server went back to an older copy
        {"2026-01-01 00:00:00", nullptr, false},                          // this very copy was taken
        {"garbage", nullptr, true},
    };
    for (const auto& [taken, serverDate, takesTheCopy] : kCases) {
        SCOPED_TRACE(testing::Message() << taken << ", " << (serverDate ? serverDate : "no date"));
        const std::string problem =
            std::string("The saved \"ServerCopyTakenTime\" is ") + (taken[0] == 'g' ? "\"" : "") + taken;
        const int problemsBefore = expectProblem(problem);
        player().SetCoins(1000);
        platform::prefs().setString("DataLastSavedTime", "2025-01-01 00:00:00");
        platform::prefs().setString("ServerCopyTakenTime", taken);
        LoopbackServer::Reply reply{selfData("2026-01-01 00:00:00")};
        if (serverDate) reply.headers.push_back({"Date", serverDate});
        server.reply("/LoadSelfData/", reply);
        EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfData), "done");
        EXPECT_EQ(player().Coins(), takesTheCopy ? 8000 : 1000);
        EXPECT_EQ(expectProblem(problem) - problemsBefore, takesTheCopy ? 1 : 0);
        EXPECT_EQ(platform::prefs().getString("ServerCopyTakenTime"),
                  takesTheCopy ? "2026-01-01 00:00:00" : std::string(taken));
    }

    // Once it is set aside, later copies are taken again, and each only once.
    platform::prefs().setString("DataLastSavedTime", "2025-01-01 00:00:00");
    platform::prefs().setString("ServerCopyTakenTime", "9999-12-31 23:59:59");
    for (const char* copy : {"2026-01-01 00:00:00", "2027-01-01 00:00:00"}) {
        server.reply("/LoadSelfData/", {selfData(copy)});
        EXPECT_EQ(outcomeOf(&DatabaseManager::LoadSelfData), "done");
        EXPECT_EQ(player().Coins(), 8000) << copy;
        player().SetCoins(9073);
        database().SaveSelfData();
    }
    revisitRoom();
    EXPECT_EQ(player().Coins(), 9073);
}

TEST_F(GameServerTest, DropsALoadWhoseSceneHasGone) {
    logIn();
    server.reply("/LoadSelfData/", {.body = selfData("2026-01-01 00:00:00"), .delivery = Delivery::Held});
    bound<LoadSelfDataFromServerCommand>().Execute();
    // The driver's own frames would wait for the reply.
    const auto frame = [] { engine::Engine::current().step(kFrameSeconds); };
    while (server.requests().empty() && platform::http().busy()) frame();
    ASSERT_TRUE(platform::http().busy());
    Player& lasting = player();
    engine::stage().unloadScene();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_FALSE(platform::http().busy());

    server.release();
    driver().frames(5);
    EXPECT_EQ(lasting.Gems(), 50);
}

}  // namespace
}  // namespace quillo
