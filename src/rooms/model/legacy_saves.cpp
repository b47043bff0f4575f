/*
 * Moves per-room save files into RoomProgress. Each file is decoded through ObjectGraph into a
 * QuilloPlayerRoom, its values are stored, and the file is deleted or renamed only after the
 * preferences are committed. A file that is still there on the next run goes through the same
 * steps again. A separate step derives the last complete room from the highest unlocked one.
 */
#include "rooms/model/legacy_saves.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/player/player.h"
#include "core/quillo_const.h"
#include "engine/base/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "rooms/model/object_graph.h"
#include "rooms/model/room_progress.h"

namespace quillo {

namespace {

namespace fs = std::filesystem;

constexpr const char* PLAYER_ROOM_SAVE_FILENAME = "playerroom.save";
constexpr std::size_t kMaxNameLength = 256;

QuilloPlayerRoom::Stuff readStuff(const ObjectGraph& graph, const ObjectGraph::Value& stuff) {
    const ObjectGraph::Value name = graph.member(stuff, "name");
    // A null name has to be tested for first, since text() throws on it; it is read as an empty
    // name.
    if (!ObjectGraph::isNull(name) && graph.text(name).size() > kMaxNameLength) {
        throw ObjectGraph::Error("an item's name is too long");
    }
    return {ObjectGraph::isNull(name) ? std::string() : graph.text(name),
            ObjectGraph::boolean(graph.member(stuff, "isPurchased")),
            ObjectGraph::integer(graph.member(stuff, "optionIndex"))};
}

void store(const std::string& roomName, const QuilloPlayerRoom& record) {
    const auto storeStuff = [&](const QuilloPlayerRoom::Stuff& stuff) {
        // An item that was not bought gets NO_VARIANT, whatever option index the file holds for
        // it.
        RoomProgress::SetPlayerStuffVariant(roomName, stuff.name,
                                            stuff.isPurchased ? stuff.optionIndex : RoomProgress::NO_VARIANT);
    };
    for (const auto& stuff : record.stuffMap) storeStuff(stuff);
    if (record.starStuff) storeStuff(*record.starStuff);

    const RoomInventoryRef room = RoomProgress::LoadRoomInventory(roomName);
    const auto bought = std::ranges::count_if(record.stuffMap, &QuilloPlayerRoom::Stuff::isPurchased);
    // The star item is not counted. In a room of 5 items, 5 bought complete it and 4 do not. The
    // test for more than 0 keeps a room with a count of 0 from being completed by an empty record.
    if (room && bought > 0 && bought >= room->stuffCount()) RoomProgress::SetRoomState(roomName, RoomState::COMPLETE);
}

void setAside(const fs::path& file, std::error_code& error) {
    std::string aside = file.string() + ".unreadable";
    // Takes the first free name, ".unreadable", then ".unreadable-2" and so on, because a rename
    // could replace a file set aside earlier.
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fmt::format("{}.unreadable-{}", file.string(), copy);
    fs::rename(file, aside, error);
}

}  // namespace

QuilloPlayerRoom QuilloPlayerRoom::Parse(std::string_view bytes) {
    const ObjectGraph graph(bytes);
    // Only the end of the name is compared, so a namespace in front of it is accepted.
    if (!graph.className(graph.root()).ends_with("QuilloPlayerRoom")) throw ObjectGraph::Error("it holds no room");

    QuilloPlayerRoom room;
    const ObjectGraph::Value map = graph.member(graph.root(), "stuffMap");
    // An empty dictionary is written without its list of pairs.
    const ObjectGraph::Value pairs = ObjectGraph::isNull(map) ? map : graph.member(map, "KeyValuePairs");
    if (!ObjectGraph::isNull(pairs)) {
        for (const auto& pair : graph.items(pairs))
            room.stuffMap.push_back(readStuff(graph, graph.member(pair, "value")));
    }
    const ObjectGraph::Value star = graph.member(graph.root(), "starStuff");
    if (!ObjectGraph::isNull(star)) room.starStuff = readStuff(graph, star);
    return room;
}

std::optional<QuilloPlayerRoom> LoadPlayerStuff(const std::string& path) {
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw ObjectGraph::Error("it cannot be opened");
        // One byte more than the limit: a file that is too long still arrives too long and is
        // refused by the parser, instead of being cut to a length that passes.
        std::string bytes(ObjectGraph::kMaxBytes + 1, '\0');
        file.read(bytes.data(), std::ssize(bytes));
        bytes.resize(static_cast<std::size_t>(file.gcount()));
        return QuilloPlayerRoom::Parse(bytes);
    } catch (const ObjectGraph::Error& error) {
        engine::log::error("[LegacySaves] cannot read {}: {}", path, error.what());
        return std::nullopt;
    }
}

void UpgradePlayerStuffPrefs(const Player& player) {
    RoomProgress::ForEachRoom([&](int roomNumber) {
        const std::string roomName = std::to_string(roomNumber);
        // The room number takes the place of the extension, so room 3 is looked for in
        // "playerroom.3".
        const fs::path file =
            (fs::path(platform::settings().dataDir) / PLAYER_ROOM_SAVE_FILENAME).replace_extension(roomName);
        std::error_code error;
        if (!fs::is_regular_file(file, error)) return;
        // Done before the file is read, so a room below the highest unlocked one is marked
        // complete even if its file turns out to be unreadable.
        if (roomNumber < player.GetMaxUnlockedRoom()) RoomProgress::SetRoomState(roomName, RoomState::COMPLETE);

        const auto record = LoadPlayerStuff(file);
        if (record) store(roomName, *record);
        // Without a commit the file stays where it is, as the only lasting copy of its values.
        if (!platform::prefs().commit()) return;
        if (record) {
            fs::remove(file, error);
        } else {
            setAside(file, error);
        }
        if (error) engine::log::error("[LegacySaves] cannot put {} away: {}", file.string(), error.message());
    });
}

void Upgrade_MaxUnlockedRoom_to_LastCompleteRoom(Player& player) {
    if (player.GetLastCompleteRoom() != -1) return;
    // With 4 as the highest unlocked room the result is 4 if that room is complete, and 3 if not.
    // The clamp keeps it between 0 and ROOMCOUNT + 1.
    const int unlocked = std::clamp(player.GetMaxUnlockedRoom(), 1, QuilloConst::ROOMCOUNT + 1);
    player.SetLastCompleteRoom(RoomProgress::InvalidateRoomComplete(unlocked) ? unlocked : unlocked - 1);
}

}  // namespace quillo
