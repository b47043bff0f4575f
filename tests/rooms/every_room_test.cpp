/*
 * Buys, completes and redecorates each main and bonus room by taps, one test for each room. A test
 * gives the player exactly the price of the listed items, buys them in order with the star item in
 * between, and expects nothing to be left. It then claims the reward, compares the player's
 * possessions before and after, and returns to change each item twice. Helpers that contain ASSERT
 * macros end only themselves on failure, so their callers wrap them in ASSERT_NO_FATAL_FAILURE to
 * stop the test as well.
 */
#include <fmt/format.h>

#include "core/booster_type.h"
#include "core/localization/quillo_localization.h"
#include "core/player/player.h"
#include "core/quillo_const.h"
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/collider.h"
#include "engine/scene/stage.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_browser.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/quillo_room_root.h"
#include "support/game/game_test.h"

namespace quillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The index is the variant, counted from 0, so there must be at least kVariants entries.
constexpr const char* kSlots[] = {"OnFirstItemClick", "OnSecondItemClick", "OnThirdItemClick"};
constexpr int kVariants = QuilloRoomStuffView::VARIANT_COUNT;

// This runs while the tests are being registered, before a stage exists, so it may use constants
// and static lists but nothing from a scene.
std::vector<std::string> roomNames() {
    std::vector<std::string> names;
    for (int number = 1; number <= QuilloConst::ROOMCOUNT; ++number) names.push_back(std::to_string(number));
    QuilloBonusRoom::ForEachRoom([&](const std::string& name) { names.push_back(name); });
    return names;
}

/// Decorates a room as shipped, from its bundle if it has one, under the HUD of a player late in the game.
class EveryRoomSweep : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static QuilloRoomRoot& root() { return *engine::stage().find<QuilloRoomRoot>(); }
    static Player& player() { return *root().player; }
    static bool isBonus() { return GetParam().starts_with("br"); }

    void enter() {
        // A bonus room is entered by way of main room 2, with room 1 stored as completed. For a
        // main room the one before it is completed, for example 4 for room 5.
        const int mainRoom = isBonus() ? 2 : std::stoi(GetParam());
        // With the rating prompt marked as shown and the tutorial step set ahead, neither should
        // put a popup or a lock in the way of the purchases.
        run(
            fmt::format("set {} {}; set last-complete-room {}; set LastPlayedLevelNumber 1010; set HasRateUSShowed 1;"
                        "set Room-Bonus-Stuff-Tutorial-Step 2; start room",
                        Player::PLAYER_PREFS_ROOM, mainRoom, mainRoom - 1));
        returnToRoom();
    }

    // Popups are closed before loading, so that none covers the room, and again afterwards, as
    // loading may open new ones.
    void returnToRoom() {
        closePopups();
        root().LoadRoom(GetParam(), false);
        closePopups();
        ASSERT_EQ(root().CurrentRoom()->name, GetParam());
    }

    // Throws rather than returning null, so that a missing item fails the test under its own name.
    static QuilloRoomStuffView& item(const std::string& name) {
        for (QuilloRoomStuffView* view : engine::stage().findAll<QuilloRoomStuffView>()) {
            if (view->GetName() == name) return *view;
        }
        throw DriverError("the layout has no item " + name);
    }

    /// A pixel at which the item is in front and no button is.
    static Vec2 exposedPixel(const QuilloRoomStuffView& view) {
        constexpr float kStep = 8;
        const Vec2 window = Driver::Options{}.windowSize;
        for (Vec2 pixel(0, kStep); pixel.y < window.y; pixel.y += kStep) {
            for (pixel.x = kStep; pixel.x < window.x; pixel.x += kStep) {
                const Vec2 point = engine::camera().toWorld(pixel);
                const auto hits = engine::collidersAt(point);
                // The last collider counts as the front one, and it must sit directly below the
                // item's node. Otherwise another item covers this point.
                if (hits.empty() || hits.back()->node().parent() != &view.node()) continue;
                // The front graphic may belong to any room item, as the collider has already
                // settled which one. A graphic outside the items, such as a button, would take the
                // tap.
                const auto& graphics = engine::graphicsAt(point);
                if (graphics.empty() || graphics.front()->node().getInParents<QuilloRoomStuffView>()) return pixel;
            }
        }
        throw DriverError("no tap reaches " + view.GetName());
    }

    void choose(const RoomStuff& stuff, int variant) {
        driver().wait(0.4);
        // The browser has to be in the upper half for the rug, or the player could not see the
        // variants being tried.
        if (stuff.name == "Rug") {
            const engine::Node& browser = engine::stage().find<QuilloStuffBrowser>()->node();
            EXPECT_GT(browser.worldPosition().y, 0) << "the browser hides the rug";
        }
        run(fmt::format("tap {}; wait 0.1; tap OnOK; wait 0.1", kSlots[variant]));
        // Reads the stored variant, not the picture on the screen, so a choice that is shown but
        // not saved fails here.
        EXPECT_EQ(RoomProgress::GetPlayerStuffVariant(GetParam(), stuff.name), variant);
    }

    void buy(const RoomStuff& stuff, int variant) {
        SCOPED_TRACE("buying " + stuff.name);
        driver().tap(engine::camera().toScreen(item(stuff.name).GetSelectorPosition()));
        driver().wait(0.4);
        ASSERT_TRUE(root().ModeIs(QuilloRoomRoot::Mode::PRICE_LIST));
        EXPECT_THAT(screen::texts(), Contains(QuilloLocalization::GetString(stuff.localizationMsgId,
                                                                            QuilloLocalization::Domain::ROOM_ITEMS)));
        EXPECT_THAT(screen::flawedTexts(), IsEmpty());

        const engine::Node& tag = engine::stage().find<QuilloStuffPriceLabel>()->node();
        const engine::Rect area = tag.worldTransform().bounds(tag.rect());
        // The corners lie 2% inside the tag, since a point right on the edge could miss it through
        // rounding. All four must hit the tag itself, so nothing of the HUD may overlap it.
        for (const Vec2 corner : {Vec2(0.02f), Vec2(0.98f), Vec2(0.02f, 0.98f), Vec2(0.98f, 0.02f)}) {
            EXPECT_EQ(engine::pressTargetAt(area.at(corner)), &tag) << "the price tag is covered";
        }
        driver().tap(engine::camera().toScreen(area.at(Vec2(0.5f))));
        driver().wait(1.8);
        choose(stuff, variant);
    }

    // The order is part of the contract: gems come first, then the boosters in the order in which
    // the reward amounts are added up at the end of the test.
    static std::vector<int> possessions() {
        std::vector<int> amounts{player().Gems()};
        for (const BoosterType type : {BoosterType::PRE_LEVEL_STRIPE_BOMBS, BoosterType::HUMMER, BoosterType::BRUSH,
                                       BoosterType::PRE_LEVEL_SUPER_COLORS, BoosterType::BOWL}) {
            amounts.push_back(player().GetBoosterAsset(type));
        }
        return amounts;
    }
};

TEST_P(EveryRoomSweep, IsBoughtPaidForAndChangedByTaps) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const RoomInventoryRef room = root().CurrentRoom();
    // A text without a translation logs a warning, which fails the test.
    for (const std::string& key : {room->subject, room->description, room->houseType, room->location}) {
        QuilloLocalization::GetString(key);
    }

    // The star item is left out of the sum. As it is bought too and the balance must still end at
    // exactly 0, it has to be free in every room.
    int cost = 0;
    for (const RoomStuff& stuff : room->stuffList) cost += stuff.price;
    player().SetCoins(isBonus() ? 0 : cost);
    player().SetBeanAmount(isBonus() ? cost : 0);
    for (const RoomStuff& stuff : room->stuffList) {
        ASSERT_THAT(screen::popups(), IsEmpty());
        ASSERT_NO_FATAL_FAILURE(buy(stuff, stuff.purchaseOrder % kVariants));
        // The star sets off with the purchase after its own place: a star item of order 9 is
        // bought right after the tenth item.
        if (stuff.purchaseOrder != room->starStuff.purchaseOrder + 1) continue;
        driver().wait(2.5);  // the star flies to its place
        ASSERT_NO_FATAL_FAILURE(buy(room->starStuff, room->starStuff.purchaseOrder % kVariants));
    }
    EXPECT_EQ(player().Coins() + player().BeanAmount(), 0);

    driver().settle();
    ASSERT_THAT(screen::popups(), ElementsAre("DRAVIK_ROOM_COMPLETE"));
    // Taken while the popup is still open, before OK pays the reward.
    const std::vector<int> had = possessions();
    const Reward& reward = room->reward;
    run("tap OnOK; wait 1; settle");
    EXPECT_GT(reward.gemAmount, 0);
    EXPECT_THAT(possessions(), ElementsAre(had[0] + reward.gemAmount, had[1] + reward.preboosterAmount,
                                           had[2] + reward.hammerAmount, had[3] + reward.brushAmount,
                                           had[4] + reward.PRE_LEVEL_SUPER_COLORSAmount, had[5] + reward.BOWLAmount));

    ASSERT_NO_FATAL_FAILURE(returnToRoom());
    std::vector<RoomStuff> everything = room->stuffList;
    everything.push_back(room->starStuff);
    // With three variants, an item of order 4 is bought as variant 1 and then changed to 2 and to
    // 0, so purchase and changes together cover them all.
    for (const int change : {1, 2}) {
        for (const RoomStuff& stuff : everything) {
            SCOPED_TRACE("changing " + stuff.name);
            // An owned item has no marker to tap, so the tap needs a spot where the item is not
            // hidden by others.
            driver().tap(exposedPixel(item(stuff.name)));
            choose(stuff, (stuff.purchaseOrder + change) % kVariants);
        }
    }
}

// The room's name becomes part of the test's name, as in Room_12 or Room_br1. GoogleTest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, EveryRoomSweep, testing::ValuesIn(roomNames()),
                         [](const auto& room) { return "Room_" + room.param; });

}  // namespace
}  // namespace quillo
