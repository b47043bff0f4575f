/*
 * Starts a player in room 2 while a local server delivers that room's files whole, broken, late or
 * without end. A failed delivery has to lead to a warning and the room list, a good one to the
 * room, and a room once delivered has to open from the cache afterwards. The cache carries over
 * between starts within a test, so the order of the deliveries matters.
 */
#include <fstream>

#include "platform/platform.h"
#include "support/game/game_test.h"
#include "support/platform/loopback_server.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Delivery = LoopbackServer::Delivery;

/// A player in the second room, whose bundle comes from a server.
class DownloadsTest : public GameTest {
protected:
    // The server is a member, so it exists by the time this body runs, and its address is set
    // before any game is started. By default all three files are delivered whole.
    DownloadsTest() {
        options.game.settings.contentUrl = server.url();
        for (const char* name : {"AssetBundles.manifest", "AssetBundles", "room-set-01"}) serve(name, {packed(name)});
    }

    static std::string packed(const std::string& name) {
        // Binary mode keeps the bytes exact. A file that can't be opened gives an empty string.
        std::ifstream file(packedContentFolder() + "/Pondavel/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void serve(const std::string& name, LoopbackServer::Reply reply) {
        server.reply("/Pondavel/" + name, std::move(reply));
    }
    void startInRoom2() { run("set PlayerRoom 2; set MaxUnlockedRoom 2; start room; settle"); }
    static bool showsRoom2() { return engine::stage().findNode("room-2") != nullptr; }

    LoopbackServer server;
};

TEST_F(DownloadsTest, AFailedDownloadWarnsOnceAndALaterOneServesOffline) {
    const std::string bundle = packed("room-set-01");
    // The third failure overwrites four bytes and keeps the length, so only a check of the content
    // can notice it. The last one is held back until the shortened timeout ends it.
    const LoopbackServer::Reply kFailures[] = {
        {.status = 404},
        {.body = bundle, .delivery = Delivery::CutShort},
        {std::string(bundle).replace(100, 4, "oops")},
        {.body = bundle, .delivery = Delivery::Held},
    };
    for (const auto& failure : kFailures) {
        SCOPED_TRACE(&failure - kFailures);
        serve("room-set-01", failure);
        driver();
        if (failure.delivery == Delivery::Held) platform::http().limitTimeouts(0.3f);
        startInRoom2();
        EXPECT_THAT(screen::popups(), ElementsAre("DOWNLOAD_WARNING"));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());
        EXPECT_THAT(screen::texts(), Not(Contains(HasSubstr("Tap on the floor marker")))) << "no room to guide in";
        EXPECT_FALSE(showsRoom2());
        run("tap Okay; settle");
        EXPECT_THAT(screen::popups(), ElementsAre("ROOM_LIST"));
        quit();
    }
    EXPECT_EQ(expectProblem("[AssetBundles]"), std::ssize(kFailures));

    serve("room-set-01", {bundle});
    startInRoom2();
    EXPECT_TRUE(showsRoom2());

    // No content server is expected here, so the room can only come from the cache. The second
    // restart shows that using the cached copy does not use it up.
    options.game.settings.contentUrl = "http://127.0.0.1:1";
    for (int restart = 0; restart < 2; ++restart) {
        quit();
        startInRoom2();
        EXPECT_TRUE(showsRoom2());
        EXPECT_THAT(screen::popups(), IsEmpty());
    }
}

// A server that sends the version file and the manifest a byte at a time, for ever, must not hold the room up.
TEST_F(DownloadsTest, AVersionFileAndManifestThatNeverEndGiveWayToTheWarningOrTheCachedRoom) {
    for (const char* name : {"AssetBundles.manifest", "AssetBundles"}) {
        serve(name, {.body = packed(name), .delivery = Delivery::Endless});
    }
    driver();
    platform::http().limitTimeouts(1);
    startInRoom2();
    EXPECT_THAT(screen::popups(), ElementsAre("DOWNLOAD_WARNING"));
    EXPECT_FALSE(showsRoom2());
    EXPECT_EQ(expectProblem("[AssetBundles]"), 1);
    quit();

    // Only the manifest is mended; the version file still never ends.
    serve("AssetBundles", {packed("AssetBundles")});
    driver();
    platform::http().limitTimeouts(1);
    startInRoom2();
    EXPECT_TRUE(showsRoom2()) << "the version file fails, and the manifest and the set come whole";
    quit();

    // The manifest hangs again, but the previous start has already stored the room.
    serve("AssetBundles", {.body = packed("AssetBundles"), .delivery = Delivery::Endless});
    driver();
    platform::http().limitTimeouts(1);
    startInRoom2();
    EXPECT_TRUE(showsRoom2()) << "from the cache";
    EXPECT_THAT(screen::popups(), IsEmpty());
}

}  // namespace
}  // namespace quillo
