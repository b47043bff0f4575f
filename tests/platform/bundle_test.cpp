#include "platform/bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/bundle_cache.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temp_folder.h"
#include "support/platform/zip_file.h"

namespace quillo::platform {
namespace {

TEST(Bundle, UnpacksDataAndNothingElse) {
    const BundleFiles files{{"room-2.json", "{}"}, {"room-2/atlas-0.png", std::string(5000, '\0')}, {"empty.json", ""}};
    EXPECT_EQ(unpackBundle(zipOf(files)), files);

    for (const char* name : {"../up.json", "/root.json", "a/../../b.json", "a\\b.json", ".json", "code.so"}) {
        EXPECT_THROW(unpackBundle(zipOf({{name, "{}"}})), std::runtime_error) << name;
    }
    EXPECT_THROW(unpackBundle(zipOf({{"bomb.png", std::string(2 * kMaxBundleBytes + 1, '\0')}})), std::runtime_error);
}

TEST(Bundle, NeverGivesDamagedContents) {
    const std::string contents = "The quick brown fox jumps over the lazy dog";
    const std::string zip = zipOf({{"a.json", contents}});
    for (std::size_t i = 0; i < zip.size(); ++i) {
        EXPECT_THROW(unpackBundle(zip.substr(0, i)), std::runtime_error) << "cut at " << i;
        std::string damaged = zip;
        damaged[i] ^= 0x10;
        try {
            for (const auto& [name, bytes] : unpackBundle(damaged)) EXPECT_EQ(bytes, contents) << "damaged at " << i;
        } catch (const std::runtime_error&) {
            // Refusing it is right too.
        }
    }
}

TEST(BundleCache, KeepsOneVersionAndStaysInsideItsFolder) {
    const TempFolder folder;
    folder.write("outside", "private");
    BundleCache cache(folder.path() + "/cache");
    cache.store("set", "old", "1");
    cache.store("other", "old", "2");
    cache.store("set", "new", "3");
    EXPECT_EQ(cache.read("set", "old"), std::nullopt);
    EXPECT_EQ(cache.read("other", "old"), "2");
    EXPECT_EQ(cache.read("set", "new"), "3");

    EXPECT_EQ(cache.read("..", "outside"), std::nullopt);
    cache.store("..", "escaped", "4");
    cache.clear();
    EXPECT_EQ(cache.read("set", "new"), std::nullopt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(BundleCache, LogsAFailedStoreAndGoesOn) {
    const LogRecorder logged;
    const TempFolder folder;
    folder.write("cache", "a file in the way");
    BundleCache(folder.path() + "/cache").store("set", "hash", "bytes");
    EXPECT_EQ(logged.problems.size(), 1u);
}

}  // namespace
}  // namespace quillo::platform
