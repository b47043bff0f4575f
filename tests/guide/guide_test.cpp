#include "guide/guide.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "support/engine/log_recorder.h"

namespace quillo::guide {
namespace {

using testing::IsEmpty;

struct Rgb {
    int red, green, blue;
};

constexpr Rgb kBackground{0x2b, 0x27, 0x60};
/// The strip behind the goals' icons.
constexpr Rgb kGoalStrip{0xff, 0xf3, 0xdc};
constexpr int kCanvasRows = 828;

bool isNear(const std::uint8_t* pixel, Rgb color) {
    return std::abs(pixel[0] - color.red) <= 2 && std::abs(pixel[1] - color.green) <= 2 &&
           std::abs(pixel[2] - color.blue) <= 2;
}

/// The share of a row's pixels that have the colour.
double shareOf(const engine::RgbPicture& picture, int row, Rgb color) {
    const std::uint8_t* start = picture.bytes.data() + static_cast<std::size_t>(row) * picture.width * 3;
    int count = 0;
    for (int column = 0; column < picture.width; ++column) count += isNear(start + column * 3, color);
    return static_cast<double>(count) / picture.width;
}

TEST(Guide, ThePageIsAsTallAsItsEntriesAndEndsWithTheGoals) {
    const Entry nest{"Nest 0 to 3", ElementType::EGG_NEST, {0, 1, 2, 3}};
    // One line, and more lines than one canvas holds.
    for (const int count : {1, 60}) {
        SCOPED_TRACE(count);
        const LogRecorder logged;
        const std::vector<Entry> entries(static_cast<std::size_t>(count), nest);
        const engine::RgbPicture picture = drawGuide(entries);
        ASSERT_EQ(picture.bytes.size(), static_cast<std::size_t>(picture.width) * picture.height * 3);
        if (count == 1) EXPECT_LT(picture.height, kCanvasRows / 2);
        if (count > 1) EXPECT_GT(picture.height, kCanvasRows);

        // Below the strip lie only its caption and the margin. Its icons leave much of each row in its colour, which a
        // caption's letters do not.
        int stripRows = 0;
        int lastStripRow = -1;
        for (int row = 0; row < picture.height; ++row) {
            if (shareOf(picture, row, kGoalStrip) < 0.3) continue;
            ++stripRows;
            lastStripRow = row;
        }
        EXPECT_GT(stripRows, 30);
        EXPECT_NEAR(picture.height - lastStripRow, 48, 4);
        EXPECT_GT(shareOf(picture, picture.height - 1, kBackground), 0.99);
        EXPECT_THAT(logged.problems, IsEmpty());
    }
}

}  // namespace
}  // namespace quillo::guide
