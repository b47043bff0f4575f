/*
 * Checks the exact HTTP requests that the stats code sends, which regions hold them back, and how
 * the time is read from a server's reply. Requests go to a loopback server, which records them and
 * plays back chosen answers. The stats tests call log methods, wait for the requests to finish and
 * compare the recorded targets. Conversion progress and the user id live in the preferences, so
 * they outlast a single call.
 */
#include <gmock/gmock.h>

#include "core/services/gdpr_utils.h"
#include "core/services/internet_time.h"
#include "core/services/stats_manager.h"
#include "platform/calendar.h"
#include "platform/digest.h"
#include "support/platform/loopback_server.h"
#include "support/platform/platform_test.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Step = StatsManager::StatsConversions;

class StatsManagerTest : public PlatformTest {
protected:
    // stats is built before this body runs, so the host has to be read when an event is sent, not
    // in its constructor.
    StatsManagerTest() { settings.logHost = "localhost:" + std::to_string(server.port()); }

    /// The requests since the last call.
    std::vector<std::string> sent() {
        finishRequests();
        const auto targets = server.targets();
        server.forgetRequests();
        return targets;
    }

    LoopbackServer server;
    StatsManager stats;
};

struct EventCase {
    void (*send)(StatsManager&);
    std::string fields;
    std::string handle;
};

// Events that go out only when player data may be collected. Fields stand in the order they are
// sent and are percent-encoded: "a b&c" becomes a%20b%26c, or its & would start a new field. Item
// names join their parts, so 5 moves with a last argument of 2 give Post_move_5_2.
const EventCase kGatedEvents[] = {
    {[](auto& s) { s.logLevelStart(7); }, "Level=7", "LevelStart"},
    {[](auto& s) { s.logWinLevel(7); }, "Level=7", "WinLevel"},
    {[](auto& s) { s.logLevelDataLeft(1, 7, 3); }, "Win=1&Level=7&Moves=3", "LevelData"},
    {[](auto& s) { s.logAttemptPurchaseGems(7, "a b&c", 50, 99); }, "Name=a%20b%26c&Amount=50&Price=99&Level=7",
     "PurchaseGems"},
    {[](auto& s) { s.logPurchaseCoins(7, "gems", 50, 99); }, "Name=gems&Amount=50&Price=99&Level=7", "PurchaseCoins"},
    {[](auto& s) { s.logPurchaseBoosters(7, BoosterType::HUMMER, 3, 90); }, "Name=HUMMER_3&Level=7&Price=90",
     "PurchaseItem"},
    {[](auto& s) { s.logPurchaseLife(7, 1, 0); }, "Name=Life_1&Level=7&Price=0", "PurchaseItem"},
    {[](auto& s) { s.logPurchaseMoves(7, 5, 90, 2); }, "Name=Post_move_5_2&Level=7&Price=90", "PurchaseItem"},
    {[](auto& s) { s.logUseBooster(7, BoosterType::BOWL); }, "Name=BOWL&Level=7", "UseBooster"},
    {[](auto& s) { s.logLevelScores(7, 2, 900); }, "Level=7&Stars=2&Scores=900", "logLevelScores"},
    {[](auto& s) { s.logConversion(Step::TAP_PLAY_SECOND); }, "Step=11", "Conversion"},
};

TEST_F(StatsManagerTest, SendsEachEventByteForByte) {
    for (const auto& [send, fields, handle] : kGatedEvents) {
        send(stats);
        EXPECT_THAT(sent(),
                    ElementsAre("/logstores/brel_lin/track?APIVersion=0.6.0&" + fields + "&ID=" + stats.getUserId() +
                                "&Platform=Platform&Version=1.9&Country=en-US&handle=" + handle));
    }
    platform::prefs().setString("ABTestGroup", "");
    stats.logLogin();
    finishRequests();
    // The loop's last sent() emptied the list, so the login request is at 0.
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + " " + request.header("Host"), "GET brel-lin." + settings.logHost);
    EXPECT_THAT(request.target, HasSubstr("0.6.0&ABT=NON&OS=Linux"));
    EXPECT_THAT(logged.problems, testing::IsEmpty());
}

TEST_F(StatsManagerTest, SendsOnlyRatingsFromTheEuWhateverThePlayerAnswered) {
    settings.region = "DE";
    GDPRUtils::SetOPTOUTDataCollecting(true);
    for (const auto& event : kGatedEvents) event.send(stats);
    stats.logLogin();
    stats.logRate(2);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("0.6.0&rateType=2&ID=")));
    // A conversion that is held back must not move the stored step, or it could not be sent later.
    EXPECT_FALSE(platform::prefs().hasKey("StatsConversionStep"));

    GDPRUtils::SetOPTOUTDataCollecting(false);
    for (const char* region : {"GR", "EL", "GB", "UK", "ES"}) {
        settings.region = region;
        EXPECT_FALSE(GDPRUtils::CanCollectPlayerData()) << region;
    }
    // The match is case-sensitive: "de" counts as outside although DE is inside.
    for (const char* region : {"", "de", "CH", "MX"}) {
        settings.region = region;
        EXPECT_TRUE(GDPRUtils::CanCollectPlayerData()) << region;
    }
}

TEST_F(StatsManagerTest, MovesTheFunnelForwardOnly) {
    // Of the three calls one gets through, as 7, just above the stored 6. A step at or below the
    // stored one sends nothing, and so the repeat is dropped.
    platform::prefs().setInt("StatsConversionStep", 6);
    for (const Step step : {Step::TUTORIAL_TAP_PRICETAG, Step::FINISH_LEVEL_1, Step::FINISH_LEVEL_1})
        stats.logConversion(step);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("&Step=7&")));
}

TEST_F(StatsManagerTest, DescribesTheDevice) {
    // The code is not always the locale rewritten: zh_TW goes out as zh-hk, and C, which names no
    // language or region, as zz-US.
    for (const auto& [locale, code] : {std::pair{"zh_CN", "country"}, {"zh_TW", "zh-hk"}, {"C", "zz-US"}}) {
        settings.locale = locale;
        stats.logRate(0);
        EXPECT_THAT(sent(), ElementsAre(HasSubstr("&Country=" + std::string(code) + "&")));
    }
    // Spaces and slashes go, and a bracket cuts off the rest unless it comes first. The second
    // name is cut after 20 characters.
    EXPECT_EQ(StatsManager::shortenSystemName("Some OS 9 / API-28 (build)"), "SomeOS9API-28");
    EXPECT_EQ(StatsManager::shortenSystemName("(beta) with a very long name"), "(beta)withaverylongn");
}

TEST_F(StatsManagerTest, KeepsOneUserId) {
    const std::string id = platform::prefs().getString("myUID");
    EXPECT_TRUE(platform::isGuid(id));
    EXPECT_EQ(StatsManager().getUIDView(), id.substr(0, 8));
    stats.setUserId("short");
    // An id shorter than the 8 characters shown gives this fixed text instead.
    EXPECT_EQ(stats.getUIDView(), "12345678");
}

TEST_F(StatsManagerTest, LogsARequestThatCannotBeMadeWithoutTheUserId) {
    settings.logHost = "";
    stats.logLevelStart(1);
    EXPECT_FALSE(platform::http().busy());
    EXPECT_THAT(logged.problems, testing::IsEmpty());

    settings.logHost = "not a host";
    stats.logLevelStart(1);
    EXPECT_EQ(logged.problems.size(), 1u);
    // The request's target holds the user id, so the logged problem must not quote it whole.
    EXPECT_FALSE(logged.contains(stats.getUserId()));
}

using InternetTimeTest = PlatformTest;

TEST_F(InternetTimeTest, TrustsOnlyTheDateHeaderOfAGoodReply) {
    const auto ask = [&] {
        const engine::Object owner;
        // Keeps this text if the callback never runs, which sets that apart from a callback that
        // gets no time.
        std::string answer = "no call";
        engine::startRoutine(owner, InternetTime::RequestTime([&](std::optional<platform::Instant> time) {
                                 answer = time ? platform::formatCivil(platform::toUtc(*time)) : "none";
                             }));
        finishRequests();
        return answer;
    };
    EXPECT_EQ(ask(), "2026-03-05 12:00:00");

    LoopbackServer server;
    settings.timeUrl = server.url("/");
    const platform::HttpHeaders dated{{"Date", "Tue, 05 Mar 2024 14:03:09 GMT"}};
    // A valid Date header under status 404 gives no time, nor does a reply without the header or
    // with one that is not a date.
    const std::pair<LoopbackServer::Reply, const char*> kCases[] = {
        {{.headers = dated}, "2024-03-05 14:03:09"},
        {{.status = 404, .headers = dated}, "none"},
        {{}, "none"},
        {{.headers = {{"Date", "yesterday"}}}, "none"},
    };
    for (const auto& [reply, expected] : kCases) {
        server.reply("/", reply);
        EXPECT_EQ(ask(), expected);
    }
}

}  // namespace
}  // namespace quillo
