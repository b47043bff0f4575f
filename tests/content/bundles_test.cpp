#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace quillo {
namespace {

namespace fs = std::filesystem;

const fs::path kBundles = QUILLO_SOURCE "/build/content/Pondavel";

// A player downloads a set when its first room opens, and the game reads it whole each time one of its rooms does.
TEST(Bundles, EachSetFitsASlowLineAndAllHoldHalfOfWhatTheyOnceDid) {
    constexpr std::uintmax_t kLargestSet = 5'000'000, kAllSets = 55'500'000, kSets = 14;
    std::map<std::string, std::uintmax_t> sizes;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(kBundles)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with("room-set-")) continue;
        sizes[name] = entry.file_size();
        total += entry.file_size();
    }
    ASSERT_EQ(sizes.size(), kSets);
    for (const auto& [name, size] : sizes) EXPECT_LE(size, kLargestSet) << name;
    EXPECT_LE(total, kAllSets);
}

}  // namespace
}  // namespace quillo
