/*
 * Checks how a room's progress is read, stored and carried over. The LegacyFile tests build old
 * binary saves byte by byte and hand them to the parser, whole, cut, damaged or with absurd sizes.
 * The RoomSaves tests go on from there: the old files move into the preferences when the game
 * starts, and RoomProgress then reads and writes variants, states, expiry times and purchase
 * counts there, or turns them into a cloud record and back.
 */
#include <filesystem>

#include "online/cloud/cloud_records.h"
#include "rooms/model/legacy_saves.h"
#include "rooms/model/object_graph.h"
#include "support/game/legacy_file.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using namespace std::string_literals;
using namespace legacy;
using Stuff = QuilloPlayerRoom::Stuff;

const std::vector<Stuff> kItems{{"Floor", true, 2}, {"Sofa", false, 1}, {"Wall", true, 0}};
const Stuff kStar{"Basket", true, 1};

TEST(LegacyFile, GivesItsItemsAndItsStar) {
    const auto room = QuilloPlayerRoom::Parse(legacyFile(kItems, kStar));
    EXPECT_EQ(room.stuffMap, kItems);
    EXPECT_EQ(room.starStuff, kStar);
    EXPECT_EQ(QuilloPlayerRoom::Parse(legacyFile({})).starStuff, std::nullopt);
}

TEST(LegacyFile, IsRefusedWhenCutShortAndSurvivesAnyDamagedByte) {
    const std::string whole = legacyFile(kItems, kStar);
    // The lengths run from 0 to one byte short of the whole, so an empty file is refused as well
    // and the complete one is not among them.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(QuilloPlayerRoom::Parse(whole.substr(0, at)), ObjectGraph::Error) << at;
        // The loop runs over the literal's closing zero too, so each byte is replaced by six
        // values, 0 among them.
        for (const char damage : "\x01\x09\x0e\x7f\xff") {
            std::string damaged = whole;
            damaged[at] = damage;
            try {
                // A damaged file may still be read, but never with more than the three items
                // written. An exception of another type than ObjectGraph::Error fails the test.
                EXPECT_LE(QuilloPlayerRoom::Parse(damaged).stuffMap.size(), kItems.size());
            } catch (const ObjectGraph::Error&) {
            }
        }
    }
}

TEST(LegacyFile, HasBoundedLengthsCountsAndDepth) {
    std::string nested;
    // Makes 4999 records, each opened inside the one before it, so that the depth limit is what
    // stops the reader.
    for (int id = 1; id < 5000; ++id) nested += "\x10" + i32(id) + i32(1);
    const std::pair<std::string, const char*> kCases[] = {
        {"\x10" + i32(1) + i32(2'000'000'000) + "\x0e" + i32(2'000'000'000), "count is out of range"},
        {"\x10" + i32(1) + i32(-1), "count is out of range"},
        {"\x10" + i32(1) + i32(2) + "\x0e" + i32(-1), "nulls is too long"},
        {"\x06" + i32(1) + "\xff\xff\xff\xff\x07", "ends too early"},
        {nested, "nested too deeply"},
        {std::string(ObjectGraph::kMaxBytes, '\x0a'), "too long"},
        {"\x15", "record type 21"},  // a method call
        {"\x04" + i32(1) + text("System.Diagnostics.Process") + i32(0), "holds no room"},
    };
    // The header and the end are sound, so the refusal is due to the records between them. They
    // also push the case of kMaxBytes bytes over the limit.
    for (const auto& [records, problem] : kCases) {
        EXPECT_THAT([&] { QuilloPlayerRoom::Parse(kHeader + records + kEnd); },
                    testing::ThrowsMessage<ObjectGraph::Error>(testing::HasSubstr(problem)));
    }
}

class RoomSaves : public RoomSceneTest {
protected:
    bool exists(const std::string& file) { return std::filesystem::exists(dataFolder.path() + "/" + file); }
};

TEST_F(RoomSaves, LegacyFilesMoveIntoThePreferencesAndBrokenOnesAreKept) {
    run("set MaxUnlockedRoom 4");
    std::vector<Stuff> allOfRoom4;
    const RoomInventoryRef room4 = RoomProgress::LoadRoomInventory(4);
    // Every item on room 4's own list is marked as bought, which is what makes that room complete
    // from its file alone.
    for (const RoomStuff& stuff : room4->stuffList) allOfRoom4.push_back({stuff.name, true, 1});
    const std::string sound = legacyFile(kItems, kStar);
    dataFolder.write("playerroom.1", sound);
    dataFolder.write("playerroom.2", sound.substr(0, sound.size() - 1));
    // The name for a broken file is already taken, so the one set aside now gets the ending -2 and
    // the earlier one is not overwritten.
    dataFolder.write("playerroom.2.unreadable", "an earlier one");
    dataFolder.write("playerroom.4", legacyFile(allOfRoom4));
    dataFolder.write("playerroom.5", sound);
    dataFolder.write("playerroom.17", sound);
    // The preference contradicts room 5's file, where the Sofa is marked false. The file wins: the
    // stored variant is gone afterwards.
    run("set room-5-item-Sofa-variant 2; start room; settle");

    // Variants count from 0 and the looks from 1: the Floor's variant 2 shows as Stuff-3, the
    // Basket's 1 as Stuff-2.
    EXPECT_EQ(look("Floor"), "Stuff-3");
    EXPECT_EQ(look("Basket"), "Stuff-2");
    EXPECT_EQ(stored("room-5-item-Sofa-variant"), -1);
    EXPECT_EQ(stored("room-2-item-Floor-variant"), -1);
    EXPECT_EQ(expectProblem("playerroom.2: byte"), 1);
    for (const auto& [room, state] : {std::pair{"2", RoomState::COMPLETE}, {"4", RoomState::COMPLETE}, {"5", {}}}) {
        EXPECT_EQ(RoomProgress::GetRoomState(room), state) << room;
    }
    EXPECT_EQ(stored("last-complete-room"), 4);
    for (const char* gone : {"playerroom.1", "playerroom.2", "playerroom.4"}) EXPECT_FALSE(exists(gone)) << gone;
    for (const char* kept : {"playerroom.2.unreadable-2", "playerroom.17"}) EXPECT_TRUE(exists(kept)) << kept;
}

TEST_F(RoomSaves, NamesAreTrimmedAndFormerNamesAreHonoured) {
    // The former spelling counts in room 5 but not in room 4, so the old names are kept for each
    // room separately.
    run("set room-5-item-Refridgerator-variant 2; set room-4-item-Refridgerator-variant 2");
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("5", "Refrigerator"), 2);
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("4", "Refrigerator"), RoomProgress::NO_VARIANT);
    RoomProgress::SetPlayerStuffVariant(" 5", " Refrigerator ", 1);
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("5", "Refrigerator"), 1);
    // The new value went under the present name and is preferred when read; the entry under the
    // former name stays as it was.
    EXPECT_EQ(stored("room-5-item-Refridgerator-variant"), 2);
    // Trimming leaves no name here, and nothing is stored under the empty one.
    RoomProgress::SetPlayerStuffVariant("5", " ", 1);
    EXPECT_EQ(stored("room-5-item--variant"), -1);
}

TEST_F(RoomSaves, ARoomComesBackFromItsCloudRecord) {
    driver();
    const RoomInventoryRef room = RoomProgress::LoadRoomInventory("br1");
    const platform::Instant expiry = platform::now() + std::chrono::hours(5);
    RoomProgress::SetPlayerStuffVariant("br1", room->stuffList[1].name, 2);
    RoomProgress::SetPlayerStuffVariant("br1", room->starStuff.name, 1);
    RoomProgress::SetRoomState("br1", RoomState::ACTIVE);
    RoomProgress::SetExpired("br1", expiry);
    CloudRoom record = RoomProgress::CreateFirebaseRoom("br1").value();

    RoomProgress::DeletePlayerStuff("br1");
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("br1", room->starStuff.name), RoomProgress::NO_VARIANT);
    platform::prefs().deleteAll();
    // The record has this item as not bought. That the record made afterwards equals the first
    // shows that restoring replaces what is stored and does not merge with it.
    RoomProgress::SetPlayerStuffVariant("br1", room->stuffList[0].name, 1);
    RoomProgress::SetPlayerStuff("br1", record);
    EXPECT_EQ(RoomProgress::CreateFirebaseRoom("br1"), record);
    EXPECT_EQ(RoomProgress::GetExpired("br1"), expiry);

    // Once all items on the list are marked as bought, the room is complete, though the record was
    // made while its state was ACTIVE.
    for (CloudRoom::Stuff& stuff : record.stuffList) stuff = {stuff.name, true, 0};
    RoomProgress::SetPlayerStuff("br1", record);
    EXPECT_EQ(RoomProgress::GetRoomState("br1"), RoomState::COMPLETE);
    EXPECT_FALSE(RoomProgress::CreateFirebaseRoom("99"));
    EXPECT_FALSE(RoomProgress::CreateFirebaseRoom("1")->expiredString.empty());
}

TEST_F(RoomSaves, ADefinitionIsInPurchaseOrderAndNumberedByItsName) {
    // Written out of order, and the second place has no name: sorting gives A, the unnamed one
    // with its default name, then C.
    files.write("Data/Rooms/br7.json", R"({"stuffList": [{"name": "C", "purchaseOrder": 3},
                                                         {"name": "A", "purchaseOrder": 1}, {"purchaseOrder": 2}]})");
    driver();
    const RoomInventoryRef room = RoomProgress::LoadRoomInventory("br7");
    std::vector<std::string> names;
    for (const RoomStuff& stuff : room->stuffList) names.push_back(stuff.name);
    EXPECT_THAT(names, testing::ElementsAre("A", "New Space", "C"));
    EXPECT_EQ(std::tuple(room->maxPurchases, room->subject, room->hasStarStuff()), std::tuple(3, "New Room", false));
    for (const auto& [name, number] : {std::pair{"br7", 7}, {"34", 34}, {"br3", 3}, {"1", 1}}) {
        EXPECT_EQ(RoomProgress::LoadRoomInventory(name)->GetRoomNumber(), number) << name;
    }
    EXPECT_FALSE(RoomProgress::LoadRoomInventory(35)) << "beyond the main rooms";
}

TEST_F(RoomSaves, ACountOfNoPurchasesIsNotStored) {
    driver();
    RoomProgress::SetPlayerStuffCount("3", 4);
    EXPECT_EQ(RoomProgress::GetPlayerStuffCount("3"), 4);
    RoomProgress::SetPlayerStuffCount("3", 0);
    // A count of 0 removes the key, and a missing key reads as 0, so callers see no difference.
    EXPECT_FALSE(platform::prefs().hasKey("room-purchased-items-count-3"));
    EXPECT_EQ(RoomProgress::GetPlayerStuffCount("3"), 0);
}

}  // namespace
}  // namespace quillo
