#include <filesystem>

#include "online/cloud/cloud_records.h"
#include "rooms/model/legacy_saves.h"
#include "rooms/model/object_graph.h"
#include "support/game/room_scene_test.h"

namespace quillo {
namespace {

using namespace std::string_literals;
using Stuff = QuilloPlayerRoom::Stuff;

// Streams are spelt out record by record, as [MS-NRBF] lays them down.

std::string i32(int value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string text(const std::string& value) {
    std::string length;
    std::size_t left = value.size();
    for (; left >= 0x80; left >>= 7) length += static_cast<char>(left | 0x80);
    return length + static_cast<char>(left) + value;
}

std::string reference(int id) {
    return "\x09" + i32(id);
}

const std::string kHeader = "\0"s + i32(1) + i32(-1) + i32(1) + i32(0);
const std::string kEnd = "\x0b";

std::string legacyFile(const std::vector<Stuff>& items, const std::optional<Stuff>& star = {}) {
    constexpr int kLibrary = 2, kMap = 3, kComparer = 4, kPairs = 5, kFirstName = 100, kFirstStuff = 200;
    const int count = static_cast<int>(items.size());
    const std::string arguments =
        "[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral],"
        "[QuilloPlayerRoom+Stuff, Game, Version=0.0.0.0, Culture=neutral]]";
    const std::string mapClass = text("System.Collections.Generic.Dictionary`2" + arguments);
    const std::string pairClass = text("System.Collections.Generic.KeyValuePair`2" + arguments);
    const std::string stuffClass = text("QuilloPlayerRoom+Stuff");

    std::string out = kHeader + "\x0c" + i32(kLibrary) + text("Game");
    out += "\x05" + i32(1) + text("QuilloPlayerRoom") + i32(2) + text("stuffMap") + text("starStuff") + "\x03\x04" +
           mapClass + stuffClass + i32(kLibrary) + i32(kLibrary) + reference(kMap) +
           (star ? reference(kFirstStuff + count) : "\x0a");
    out += "\x04" + i32(kMap) + mapClass + i32(4) + text("Version") + text("Comparer") + text("HashSize") +
           text("KeyValuePairs") + "\0\x03\0\x03"s + "\x08" + text("Comparer") + "\x08" + text("Pairs[]") + i32(count) +
           reference(kComparer) + i32(17) + reference(kPairs);
    out += "\x04" + i32(kComparer) + text("Comparer") + i32(0);
    out += "\x07" + i32(kPairs) + "\0"s + i32(1) + i32(count) + "\x03" + pairClass;
    for (int i = 0; i < count; ++i) {
        // Pairs are value types, written in place with negative ids.
        out += i == 0 ? "\x04" + i32(-10) + pairClass + i32(2) + text("key") + text("value") + "\x01\x04" + stuffClass +
                            i32(kLibrary)
                      : "\x01" + i32(-10 - i) + i32(-10);
        out +=
            "\x06" + i32(kFirstName + i) + text(items[static_cast<std::size_t>(i)].name) + reference(kFirstStuff + i);
    }
    std::vector<Stuff> all = items;
    if (star) all.push_back(*star);
    for (int i = 0; const Stuff& stuff : all) {
        out += i == 0 ? "\x05" + i32(kFirstStuff) + stuffClass + i32(3) + text("name") + text("isPurchased") +
                            text("optionIndex") + "\x01\0\0\x01\x08"s + i32(kLibrary)
                      : "\x01" + i32(kFirstStuff + i) + i32(kFirstStuff);
        out += i < count ? reference(kFirstName + i) : "\x06" + i32(kFirstName + i) + text(stuff.name);
        out += static_cast<char>(stuff.isPurchased) + i32(stuff.optionIndex);
        ++i;
    }
    return out + kEnd;
}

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
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(QuilloPlayerRoom::Parse(whole.substr(0, at)), ObjectGraph::Error) << at;
        for (const char damage : "\x01\x09\x0e\x7f\xff") {
            std::string damaged = whole;
            damaged[at] = damage;
            try {
                EXPECT_LE(QuilloPlayerRoom::Parse(damaged).stuffMap.size(), kItems.size());
            } catch (const ObjectGraph::Error&) {
            }
        }
    }
}

TEST(LegacyFile, HasBoundedLengthsCountsAndDepth) {
    std::string nested;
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
    for (const RoomStuff& stuff : room4->stuffList) allOfRoom4.push_back({stuff.name, true, 1});
    const std::string sound = legacyFile(kItems, kStar);
    dataFolder.write("playerroom.1", sound);
    dataFolder.write("playerroom.2", sound.substr(0, sound.size() - 1));
    dataFolder.write("playerroom.2.unreadable", "an earlier one");
    dataFolder.write("playerroom.4", legacyFile(allOfRoom4));
    dataFolder.write("playerroom.5", sound);
    dataFolder.write("playerroom.17", sound);
    run("set room-5-item-Sofa-variant 2; start room; settle");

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
    run("set room-5-item-Refridgerator-variant 2; set room-4-item-Refridgerator-variant 2");
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("5", "Refrigerator"), 2);
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("4", "Refrigerator"), RoomProgress::NO_VARIANT);
    RoomProgress::SetPlayerStuffVariant(" 5", " Refrigerator ", 1);
    EXPECT_EQ(RoomProgress::GetPlayerStuffVariant("5", "Refrigerator"), 1);
    EXPECT_EQ(stored("room-5-item-Refridgerator-variant"), 2);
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
    RoomProgress::SetPlayerStuffVariant("br1", room->stuffList[0].name, 1);
    RoomProgress::SetPlayerStuff("br1", record);
    EXPECT_EQ(RoomProgress::CreateFirebaseRoom("br1"), record);
    EXPECT_EQ(RoomProgress::GetExpired("br1"), expiry);

    for (CloudRoom::Stuff& stuff : record.stuffList) stuff = {stuff.name, true, 0};
    RoomProgress::SetPlayerStuff("br1", record);
    EXPECT_EQ(RoomProgress::GetRoomState("br1"), RoomState::COMPLETE);
    EXPECT_FALSE(RoomProgress::CreateFirebaseRoom("99"));
    EXPECT_FALSE(RoomProgress::CreateFirebaseRoom("1")->expiredString.empty());
}

}  // namespace
}  // namespace quillo
