/*
 * Tests the loading overlay and the download of room layouts, with a loopback server in place of
 * the content host. A test publishes a version with its bundles and asks the master for a room;
 * the master reads the version file, then fetches the manifest and the bundles that its cache
 * lacks, and hands a layout or null to the callback. Failures that matter also arrive through
 * OnError. Progress of a download is shown on the overlay, which is one static view shared by
 * scenes, so the tests of the view add it first.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/loading/loading_text_animation.h"
#include "core/loading/loading_view.h"
#include "core/loading/quillo_asset_bundles_master.h"
#include "engine/ui/label.h"
#include "platform/bundle_cache.h"
#include "platform/digest.h"
#include "support/engine/small_png.h"
#include "support/platform/content_server.h"
#include "support/platform/platform_test.h"
#include "support/platform/zip_file.h"

namespace quillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Delivery = LoopbackServer::Delivery;
using Master = QuilloAssetBundlesMaster;

// Gives each test the two components of the overlay, but not the overlay itself, because some
// behaviour before it exists is tested too.
class LoadingTest : public PlatformTest {
protected:
    LoadingTest() {
        // Layouts refer to components by name, so both names must be known before addOverlay
        // instantiates the prefab.
        registerComponent<LoadingView>("LoadingView");
        registerComponent<LoadingTextAnimation>("LoadingTextAnimation");
    }

    // Looks only below the overlay and dereferences the result, so addOverlay must have run and
    // the part must exist.
    engine::Node& part(const char* name) { return *overlay->findBelow(name); }
    std::string textOf(const char* name) { return part(name).get<engine::Label>()->text(); }

    void addOverlay() { overlay = &engine::instantiate("prefab/loading-view"); }

    // Empty until addOverlay sets it. It keeps pointing at the first overlay, which lets a test
    // tell that one from copies brought by later scenes.
    engine::Handle<engine::Node> overlay;
};

TEST_F(LoadingTest, StaysUpUntilItHasFadedOut) {
    LoadingView::SetVisible(true);
    // With no overlay on the stage the request has nothing to show, and it has to be made again
    // once there is one.
    EXPECT_FALSE(LoadingView::IsVisible());
    addOverlay();
    LoadingView::SetVisible(true);
    wait(0.1f);
    EXPECT_LT(part("Paint Roller").localRotation(), 0);

    LoadingView::SetVisible(false);
    wait(0.3f);
    LoadingView::SetVisible(false);
    // The fade is still running after 0.3 seconds. A request to show does not call it off: the
    // view stays visible for now but is gone at 0.45 seconds. The repeated request to hide does
    // not start the fade over either.
    LoadingView::SetVisible(true);
    EXPECT_TRUE(LoadingView::IsVisible());
    wait(0.15f);
    EXPECT_FALSE(LoadingView::IsVisible());
    LoadingView::SetProgressVisible(true);
    // Asking for the bar while the view is hidden must not switch the bar on.
    EXPECT_FALSE(part("Progress Bar").activeSelf());

    // The repeated request to hide must not end this showing.
    LoadingView::SetVisible(true);
    // One second is well beyond the fade, which was over within 0.45 seconds above, so a leftover
    // request to hide would have taken effect by now.
    wait(1);
    EXPECT_TRUE(LoadingView::IsVisible());
}

TEST_F(LoadingTest, OutlivesScenesAndTheirCopies) {
    addOverlay();
    LoadingView::SetVisible(true);
    // The next scene brings an overlay of its own, as a scene does that can also be opened first.
    files.write("scenes/next.json", R"({"children": [{"extends": "prefab/loading-view"}]})");
    engine::stage().loadScene("next");
    frames(3);
    // The search takes in inactive nodes as well, so a copy that was merely switched off would be
    // found and fail the test.
    EXPECT_THAT(engine::stage().findAll<LoadingView>(engine::Search::All), ElementsAre(overlay->get<LoadingView>()));
    EXPECT_TRUE(LoadingView::IsVisible());
}

TEST_F(LoadingTest, EachShowingStartsAtNothingAndFollowsTheSceneChange) {
    addOverlay();
    // Progress set before the view is shown must not carry over: showing it puts the text back to
    // 0%.
    LoadingView::SetProgress(0.7f);
    LoadingView::SetVisible(true);
    EXPECT_EQ(textOf("Progress Status"), "0%");
    LoadingView::SetProgress(0.5f);
    files.write("scenes/next.json", R"({"children": [{"extends": "prefab/loading-view"}]})");
    engine::stage().loadScene("next");
    // The 0.5 set just before must be gone as soon as loadScene returns, before a frame has run.
    EXPECT_EQ(textOf("Progress Status"), "0%");
    frames();
    EXPECT_EQ(textOf("Progress Status"), "0%") << "the new scene may still ask for a download as it starts";
    frames();
    EXPECT_EQ(textOf("Progress Status"), "100%");
}

TEST_F(LoadingTest, ADownloadInFlightKeepsTheBarFromTheSceneChange) {
    addOverlay();
    LoadingView::SetVisible(true);
    files.write("scenes/next.json", R"({"children": [{"extends": "prefab/loading-view"}]})");
    {
        // While this object lives, the bar belongs to the download, so the scene change leaves it
        // at 30%. The inner block ends its life, and the next scene change moves the bar to 100%
        // again.
        const LoadingView::DownloadReports reporting;
        LoadingView::SetProgress(0.3f);
        engine::stage().loadScene("next");
        frames(2);
        EXPECT_EQ(textOf("Progress Status"), "30%");
    }
    engine::stage().loadScene("next");
    frames(2);
    EXPECT_EQ(textOf("Progress Status"), "100%");
}

TEST_F(LoadingTest, ShowsProgressAndCyclesItsDots) {
    addOverlay();
    LoadingView::SetVisible(true);
    LoadingView::SetProgress(0.496f);
    LoadingView::SetProgress(NAN);
    // 49.6 percent rounds to 50, and the NAN that follows is ignored instead of reaching the text.
    EXPECT_EQ(textOf("Progress Status"), "50%");
    // The first text waits one step, like every other.
    wait(0.05f);
    EXPECT_EQ(textOf("Loading Text"), "");
    wait(0.05f);
    EXPECT_EQ(textOf("Loading Text"), "Loading.");
    // The dots climb to three and go back down to one instead of starting over. Each wait is one
    // step of 0.1 seconds.
    for (const char* text : {"Loading..", "Loading...", "Loading..", "Loading.", "Loading.."}) {
        wait(0.1f);
        EXPECT_EQ(textOf("Loading Text"), text);
    }
    // A pause resumes where it stopped.
    part("Loading Text").setActive(false);
    // This is time for three steps. Had the animation run on from two dots, it would have passed
    // three and two and now show "Loading."; the check after it expects two dots, and then three,
    // so the direction is kept as well.
    wait(0.3f);
    part("Loading Text").setActive(true);
    frames();
    EXPECT_EQ(textOf("Loading Text"), "Loading..");
    wait(0.1f);
    EXPECT_EQ(textOf("Loading Text"), "Loading...");
}

// Runs the master against a local server that starts out with version 3. Errors and deliveries are
// collected in fields, so a test can count them as well as read them.
class AssetBundlesTest : public LoadingTest {
protected:
    AssetBundlesTest() {
        // The address is set before the master is created, so it is in place whenever the master
        // reads it.
        settings.contentUrl = server.url();
        Master::Create();
        Master::OnError().subscribe(owner, [this](const std::string& error) { errors.push_back(error); });
        publish(3, "first");
    }

    /// A layout that shows something, with a tag to tell it by.
    static std::string layout(const std::string& tag) {
        // The Image is what makes the layout count as something to show; a Floor without one is
        // refused in a test below. The tag comes back through the instantiated node and tells
        // which edition was delivered.
        return R"({"tag": ")" + tag + R"(", "children": [{"name": "Floor", "Image": {}}]})";
    }

    /// Rooms 2 and 3 take their tag from a dependency; room 5 is in a bundle of its own.
    void publish(int version, const std::string& edition) {
        // The text of the rooms is the same in each edition and only base.json changes, so a new
        // version alters the bundle "shared" and leaves room-set-01 as it was.
        const std::string room = R"({"extends": "base"})";
        server.publish(version, {{"room-set-01", {{{"room-2.json", room}, {"room-3.json", room}}, {"shared"}}},
                                 {"shared", {{{"base.json", layout(edition)}}}},
                                 {"room-set-02", {{{"room-5.json", layout("five")}}}}});
    }

    // Only starts the request. The caller has to run requests and frames until the callback has
    // come, as load and loadWithin do.
    void startLoad(const std::string& asset) {
        delivered.clear();
        Master::Instance()->LoadAssetAsync(asset, owner, [this](engine::TemplateRef layout) {
            // Appending makes a second delivery visible, as in "firstfirst", and a null layout is
            // recorded as "none".
            delivered += layout ? engine::instantiate(*layout).tag : "none";
        });
    }

    /// The tag of what was delivered, once for each delivery.
    std::string load(const std::string& asset) {
        startLoad(asset);
        finishRequests();
        return delivered;
    }

    /// As `load`, but gives up after `seconds` of real time, with nothing delivered.
    std::string loadWithin(const std::string& asset, float seconds) {
        startLoad(asset);
        // The server answers in real time, so the deadline uses a steady clock and not the frame
        // time of the stage. On a time-out the result is an empty string, which differs from
        // "none".
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (delivered.empty() && std::chrono::steady_clock::now() < deadline) {
            // Waits for the network for at most one frame's length, then lets a frame run, so that
            // answers are handled even while another request never goes idle.
            platform::http().waitUntilIdle(kFrameSeconds);
            frames();
        }
        return delivered;
    }

    // The default -99 tells a version that was never stored from a real one.
    static int storedVersion() { return platform::prefs().getInt(Master::VERSION_PREF, -99); }

    ContentServer server;
    engine::Object owner;
    std::string delivered;
    std::vector<std::string> errors;
};

TEST_F(AssetBundlesTest, DownloadsOnlyWhatIsNewOrChanged) {
    EXPECT_EQ(load("room-2"), "first");
    // AssetBundles.manifest is the small version file, and AssetBundles is the manifest that lists
    // the bundles. Taking the list also empties it, so each check sees only what was fetched since
    // the last one.
    EXPECT_THAT(server.takeDownloads(), ElementsAre("AssetBundles", "AssetBundles.manifest", "room-set-01", "shared"));
    EXPECT_EQ(load("room-3"), "first");
    // Room 3 lies in the same set, and version 3 is unchanged, so asking for the version file is
    // enough.
    EXPECT_THAT(server.takeDownloads(), ElementsAre("AssetBundles.manifest"));

    publish(4, "second");
    EXPECT_EQ(load("room-2"), "second");
    // A new version means a new manifest, but of the bundles only "shared" has changed;
    // room-set-01 still comes from the cache.
    EXPECT_THAT(server.takeDownloads(), ElementsAre("AssetBundles", "AssetBundles.manifest", "shared"));
    EXPECT_EQ(storedVersion(), 4);
    // The copy of the old manifest, stored under the digest of its name and version, is dropped
    // once version 4 is in use.
    EXPECT_FALSE(platform::bundleCache().read("AssetBundles", platform::md5("AssetBundles3")));

    Master::Reset_DEBUG();
    EXPECT_EQ(load("room-2"), "second");
    // After a reset nothing is left to reuse, so the version file, the manifest and both bundles
    // are fetched again.
    EXPECT_EQ(server.takeDownloads().size(), 4u);
    EXPECT_THAT(logged.problems, IsEmpty());
}

TEST_F(AssetBundlesTest, DeliversNoneQuietlyForWhatNoBundleHolds) {
    // The names cover a number before and one past the rooms in sets, a room without a plain
    // number and a leading zero. The name alone settles the answer, so not even the version file
    // is asked for.
    for (const char* asset : {"room-1", "room-35", "room-br1", "room-02"}) EXPECT_EQ(load(asset), "none") << asset;
    EXPECT_THAT(server.takeDownloads(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

// Each of these would open as an empty, dark room.
TEST_F(AssetBundlesTest, WarnsOfARoomThatItsSetDoesNotHold) {
    struct Case {
        const char* asset;
        std::map<std::string, ContentServer::Bundle> bundles;
        const char* error;
    };
    // The cases go one step further each time: no bundle in the manifest, no such file in the
    // bundle, a file that is empty, and a file whose inherited content has a node but no Image.
    const Case kCases[] = {
        {"room-34", {}, "The manifest does not list the bundle room-set-14, which holds room-34"},
        {"room-4",
         {{"room-set-01", {{{"room-2.json", layout("two")}}}}},
         "The bundle room-set-01 holds no room-4.json"},
        {"room-5",
         {{"room-set-02", {{{"room-5.json", "{}"}}}}},
         "The bundle room-set-02 is refused: room-5.json holds nothing to show"},
        {"room-5",
         {{"room-set-02", {{{"room-5.json", R"({"extends": "base"})"}}, {"shared"}}},
          {"shared", {{{"base.json", R"({"tag": "bare", "children": [{"name": "Floor"}]})"}}}}},
         "The bundle room-set-02 is refused: room-5.json holds nothing to show"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.error);
        errors.clear();
        // Each case needs a version of its own, here 10 to 13; with a repeated number the cached
        // manifest of the case before would be used.
        server.publish(10 + static_cast<int>(&test - kCases), test.bundles);
        EXPECT_EQ(load(test.asset), "none");
        EXPECT_THAT(errors, ElementsAre(test.error));
        EXPECT_TRUE(logged.contains(test.error));
    }

    // A dependency that the manifest does not list is reported, but the room needs nothing from it
    // and is still delivered.
    server.publish(20, {{"room-set-02", {{{"room-5.json", layout("five")}}, {"lost"}}}});
    errors.clear();
    EXPECT_EQ(load("room-5"), "five");
    EXPECT_THAT(errors, ElementsAre("The manifest does not list the bundle lost, which another one needs"));
}

TEST_F(AssetBundlesTest, KeepsOpeningDownloadedRoomsWithoutAReadableVersion) {
    load("room-2");
    // With the manifest refused as well, a load can only succeed from the cached manifest and
    // bundles that the first load left.
    server.replace("AssetBundles", {.status = 503});
    // Covers a failing server, a page that is no version file and a version that is no number. The
    // last reply fails again after the unreadable ones.
    const LoopbackServer::Reply kVersionFiles[] = {
        {.status = 503}, {"<html>"}, {"ManifestFileVersion: soon"}, {.status = 503}};
    for (const auto& reply : kVersionFiles) {
        server.replace("AssetBundles.manifest", reply);
        EXPECT_EQ(load("room-2"), "first");
        // What could not be read must not replace the stored version, since the cached manifest
        // belongs to version 3.
        EXPECT_EQ(storedVersion(), 3);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AssetBundlesTest, RaisesOneErrorForABadDownloadAndRecovers) {
    for (const std::string name : {"AssetBundles", "room-set-02"}) {
        const std::string good = server.published(name);
        // The list holds a refused request, an empty body, a file short of 30 bytes, transfers
        // that break off or stall, a sound zip with other content, and manifests with malformed
        // hashes, dependencies or bundles. Each is tried in place of the manifest and of the set.
        const LoopbackServer::Reply kFailures[] = {
            {.status = 404},
            {""},
            {good.substr(0, good.size() - 30)},
            {.body = good, .delivery = Delivery::CutShort},
            {.body = good, .delivery = Delivery::Held},
            {zipOf({{"room-5.json", R"({"tag": "forged"})"}})},
            {zipOf({{"AssetBundleManifest.json", R"({"bundles": {"room-set-02": {"hash": "../../x"}}})"}})},
            {zipOf({{"AssetBundleManifest.json",
                     R"({"bundles": {"room-set-02": {"hash": "a", "dependencies": ["../x"]}}})"}})},
            {zipOf({{"AssetBundleManifest.json", R"({"bundles": 5})"}})},
        };
        for (const auto& failure : kFailures) {
            SCOPED_TRACE(name + " case " + std::to_string(&failure - kFailures));
            // Forgets the good copy that the round before ended with, so the bad reply is really
            // fetched.
            Master::Reset_DEBUG();
            errors.clear();
            server.replace(name, failure);
            // A held reply never completes, so its round gets a short limit; the others get a long
            // one, which a slow machine will not reach.
            platform::http().limitTimeouts(failure.delivery == Delivery::Held ? 0.3f : 60);
            EXPECT_EQ(load("room-5"), "none");

            platform::http().limitTimeouts(60);
            server.replace(name, {good});
            EXPECT_EQ(load("room-5"), "five");
            // Checked after the good load, so it proves two things: the bad load raised one error,
            // and the recovery raised none.
            EXPECT_EQ(errors.size(), 1u);
        }
    }
}

TEST_F(AssetBundlesTest, LetsASlowDownloadFinishAndCutsOffOneThatStalls) {
    // Each piece comes well within the stall limit, but the whole takes three times as long.
    const auto stallLimit = LoopbackServer::kTrickleGap * 10 / 3;
    platform::http().limitTimeouts(std::chrono::duration<float>(stallLimit).count());
    const std::string good = server.published("room-set-02");
    server.replace("room-set-02", {.body = good, .delivery = Delivery::Trickle});
    EXPECT_EQ(load("room-5"), "five");
    EXPECT_THAT(errors, IsEmpty());

    Master::Reset_DEBUG();
    // A held transfer sends no further piece, so the same limit now ends it with a single error.
    server.replace("room-set-02", {.body = good, .delivery = Delivery::Held});
    EXPECT_EQ(load("room-5"), "none");
    EXPECT_EQ(errors.size(), 1u);
}

// The version file and the manifest must come whole within their time-out, unlike a set, so that a server that sends
// them a byte at a time leaves the room to its cached copy or to the warning.
TEST_F(AssetBundlesTest, GivesUpOnAVersionFileOrManifestThatNeverEnds) {
    constexpr float kTimeout = 1, kLongEnough = 10;
    // Fills the cache under the normal limits, for the first half of the test to fall back on.
    EXPECT_EQ(load("room-5"), "five");
    platform::http().limitTimeouts(kTimeout);
    server.replace("AssetBundles.manifest", {.body = "1;", .delivery = Delivery::Endless});
    EXPECT_EQ(loadWithin("room-5", kLongEnough), "five") << "from the cache";
    EXPECT_THAT(errors, IsEmpty());

    // The reset takes the cached copy away. The version file is still the endless one, so more
    // than one time-out may pass here, which the ten seconds leave room for.
    Master::Reset_DEBUG();
    server.replace("AssetBundles", {.body = server.published("AssetBundles"), .delivery = Delivery::Endless});
    EXPECT_EQ(loadWithin("room-5", kLongEnough), "none");
    EXPECT_EQ(errors.size(), 1u);
}

/// The header of a PNG file that claims a size; nothing reads further.
std::string pngHeaderOf(std::uint32_t width, std::uint32_t height) {
    std::string png = kSmallPng;
    // Width and height are stored with the highest byte first, at offsets 16 and 20. For 8192 the
    // shifts by 24, 16, 8 and 0 give the bytes 0, 0, 32 and 0.
    for (int byte = 0; byte < 4; ++byte) {
        png[16 + byte] = static_cast<char>(width >> (24 - 8 * byte));
        png[20 + byte] = static_cast<char>(height >> (24 - 8 * byte));
    }
    return png;
}

/// An atlas in room-5/<folder>/ of one page and one sprite.
platform::BundleFiles atlasOf(const std::string& folder, const std::string& page, const std::string& rect,
                              std::optional<std::string> picture) {
    // Page size and rect are pasted in as JSON text, so a case can give any values. Without a
    // picture the atlas still names its page, but the file is left out.
    platform::BundleFiles files{
        {"room-5/" + folder + "/atlas.json", R"({"pages": [{"file": "atlas-0.png", "size": )" + page +
                                                 R"(}], "sprites": {"picture": {"page": 0, "rect": )" + rect +
                                                 R"(, "size": [4, 2]}}})"}};
    if (picture) files["room-5/" + folder + "/atlas-0.png"] = *picture;
    return files;
}

// A picture is decoded whole when the room shows it, so a small file must not claim a huge one.
TEST_F(AssetBundlesTest, RefusesASetWhosePicturesAreNotTheSizeTheirAtlasGives) {
    const std::string kSmall = "[4, 2]", kWhole = "[0, 0, 4, 2]";
    platform::BundleFiles tooMany;
    // Each page holds 4096 x 1024 pixels, four times 2^20, so 17 pages make 68 and 16 would just
    // reach the 64 allowed. Each has its own folder because merge does not take over a key that
    // already exists.
    for (int page = 0; page < 17; ++page) {
        tooMany.merge(atlasOf(std::to_string(page), "[4096, 1024]", kWhole, pngHeaderOf(4096, 1024)));
    }
    struct Case {
        platform::BundleFiles pictures;
        std::string error;  ///< after "The bundle room-set-02 is refused: "
    };
    // A header has to match the size in the atlas, in the right order, and the atlas has limits of
    // its own. The rect [2, 0, 4, 2] starts at 2 and is 4 wide, so it ends at 6 on a page only 4
    // wide.
    const Case kCases[] = {
        {atlasOf("floor", kSmall, kWhole, pngHeaderOf(8192, 8192)),
         "room-5/floor/atlas-0.png is 8192x8192 pixels, but room-5/floor/atlas.json gives 4x2"},
        {atlasOf("floor", kSmall, kWhole, pngHeaderOf(2, 4)),
         "room-5/floor/atlas-0.png is 2x4 pixels, but room-5/floor/atlas.json gives 4x2"},
        {atlasOf("floor", "[8192, 8192]", kWhole, pngHeaderOf(8192, 8192)),
         "room-5/floor/atlas.json gives 8192, which is no count of pixels on a page"},
        {atlasOf("floor", kSmall, "[2, 0, 4, 2]", pngHeaderOf(4, 2)),
         "room-5/floor/atlas.json places the sprite picture outside its page"},
        {atlasOf("floor", kSmall, kWhole, std::nullopt),
         "room-5/floor/atlas-0.png, a page of room-5/floor/atlas.json, is missing"},
        {atlasOf("floor", kSmall, kWhole, "GIF89a, not a PNG file at all"),
         "room-5/floor/atlas-0.png is not a PNG picture"},
        {tooMany, "its pictures hold 68 million pixels, more than 64"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.error);
        errors.clear();
        platform::BundleFiles files = test.pictures;
        // The layout itself is good, so a refusal can only be due to the pictures.
        files["room-5.json"] = layout("five");
        server.publish(10 + static_cast<int>(&test - kCases), {{"room-set-02", {files}}});
        EXPECT_EQ(load("room-5"), "none");
        EXPECT_THAT(errors, ElementsAre("The bundle room-set-02 is refused: " + test.error));
    }

    // The same atlas with a matching header is accepted, which shows that the refusals above come
    // from the differences and not from the way the files are built.
    platform::BundleFiles files = atlasOf("floor", kSmall, kWhole, pngHeaderOf(4, 2));
    files["room-5.json"] = layout("five");
    server.publish(20, {{"room-set-02", {files}}});
    errors.clear();
    EXPECT_EQ(load("room-5"), "five");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AssetBundlesTest, DeliversALayoutDespiteFailedDependencies) {
    server.publish(9, {{"room-set-01", {{{"room-2.json", layout("two")}}, {"a", "b"}}},
                       {"a", {{{"a.json", "{}"}}}},
                       {"b", {{{"b.json", "{}"}}}}});
    // Both dependencies fail, yet one load raises only one error, and the layout, which uses
    // neither of them, still arrives.
    server.replace("a", {.status = 404});
    server.replace("b", {.status = 404});
    EXPECT_EQ(load("room-2"), "two");
    EXPECT_EQ(errors.size(), 1u);
}

// A copy that proved sound is not hashed again in the same run, so a change that keeps its length must show in
// unpacking.
TEST_F(AssetBundlesTest, ReplacesCachedCopiesThatWereDamaged) {
    // One damage shortens the file to 20 bytes, so its length gives it away; the other overwrites
    // a byte a third of the way in and keeps the length.
    const std::function<void(const std::filesystem::path&)> kDamages[] = {
        [](const auto& file) { std::filesystem::resize_file(file, 20); },
        [](const auto& file) {
            std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
            bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 3));
            bytes.put('#');
        },
    };
    for (const auto& damage : kDamages) {
        load("room-5");
        EXPECT_EQ(load("room-5"), "five") << "from the cache";
        // Damages each stored file, the cached manifest included, which is why AssetBundles is
        // among the downloads expected below.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path() + "/bundles")) {
            if (entry.is_regular_file()) damage(entry.path());
        }
        // Discards the downloads made so far, so that the check below sees only the repair.
        server.takeDownloads();
        EXPECT_EQ(load("room-5"), "five");
        EXPECT_THAT(server.takeDownloads(), ElementsAre("AssetBundles", "AssetBundles.manifest", "room-set-02"));
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(AssetBundlesTest, ShowsTheMeanProgressAndEndsWithItsOwner) {
    addOverlay();
    LoadingView::SetVisible(true);
    // The bar is switched off first, so finding it active later shows that the download switched
    // it on.
    LoadingView::SetProgressVisible(false);
    server.replace("room-set-02", {.body = std::string(1000, 'x'), .delivery = Delivery::Held});
    // A separate owner, held by pointer so that the test can destroy it in the middle of the
    // download.
    auto scene = std::make_unique<engine::Object>();
    Master::Instance()->LoadAssetAsync("room-5", *scene, [](auto) { ADD_FAILURE() << "its owner is gone"; });

    // All of the manifest and half of the bundle.
    while (textOf("Progress Status") != "75%" && platform::http().busy()) frames();
    // The mean of 100 and 50 percent is 75. The loop above also stops when no request is left, so
    // a download that ended early fails here and does not hang.
    EXPECT_EQ(textOf("Progress Status"), "75%");
    EXPECT_TRUE(part("Progress Bar").activeSelf());
    // Destroying the owner must end the transfer within two frames, with no callback and no error.
    scene.reset();
    frames(2);
    EXPECT_FALSE(platform::http().busy());
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace quillo
