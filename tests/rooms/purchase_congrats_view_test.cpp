/*
 * Checks the icon's box for a wide, a tall and a square sprite: 360 by 90, for example, gives 180
 * by 45.
 */
#include "rooms/shops/purchase_congrats_view.h"

#include <gtest/gtest.h>

namespace quillo {
namespace {

TEST(PurchaseCongratsViewTest, IconsAreBoxed) {
    const std::pair<Vec2, Vec2> kCases[] = {{{360, 90}, {180, 45}}, {{200, 400}, {90, 180}}, {{100, 100}, {180, 100}}};
    for (const auto& [sprite, box] : kCases) EXPECT_EQ(PurchaseCongratsView::iconBox(sprite), box);
}

}  // namespace
}  // namespace quillo
