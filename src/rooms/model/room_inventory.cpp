/*
 * Reads a room's definition from its JSON file and puts it in the form that the rest of the rooms
 * code relies on. Load parses the text, lets describe fill the fields by key, then sets the name
 * and sorts the items before handing the room out as a shared const object. A missing file gives
 * null without a log entry, while a LoadError is logged and gives null as well.
 */
#include "rooms/model/room_inventory.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace quillo {

void RoomStuff::describe(engine::Fields& fields) {
    fields.field("name", name);
    fields.field("localizationMsgId", localizationMsgId);
    fields.field("purchaseOrder", purchaseOrder);
    fields.field("price", price);
    fields.field("requiredStuff", requiredStuff);
}

RoomInventoryRef RoomInventory::Load(const std::string& name) {
    const std::string file = "Data/Rooms/" + name + ".json";
    const auto text = engine::resources().read(file);
    if (!text) return nullptr;
    try {
        const engine::Json json = engine::parseJson(*text, file);
        const engine::Value::Scope scope{file, &engine::resources()};
        auto room = std::make_shared<RoomInventory>(engine::Value(json, scope, "room").as<RoomInventory>());
        // The name comes from the caller, since describe does not read one from the file.
        room->name = name;
        room->SortStuffList();
        return room;
    } catch (const engine::LoadError& error) {
        engine::log::error("[RoomInventory] {}", error.what());
        return nullptr;
    }
}

void RoomInventory::describe(engine::Fields& fields) {
    fields.field("isBonus", isBonus);
    fields.field("subject", subject);
    fields.field("clientAvatar", clientAvatar);
    fields.field("houseIcon", houseIcon);
    fields.field("roomListImage", roomListImage);
    fields.field("houseType", houseType);
    fields.field("location", location);
    fields.field("description", description);
    fields.field("Shroud", Shroud);
    fields.field("reward", reward);
    fields.field("maxPurchases", maxPurchases);
    fields.field("starStuff", starStuff);
    fields.required("stuffList", stuffList);
}

void RoomInventory::SortStuffList() {
    // The sort is not stable, so items with equal purchaseOrder end up in no defined order among
    // themselves.
    std::ranges::sort(stuffList, {}, &RoomStuff::purchaseOrder);
}

int RoomInventory::GetRoomNumber() const {
    int number = 0;
    const std::size_t firstDigit = name.find_first_of("0123456789");
    // from_chars stops at the first character that is not a digit, so "br3" gives 3 and "34" gives
    // 34. Without a digit, or with a number too large for int, the result stays 0.
    if (firstDigit != std::string::npos) std::from_chars(name.data() + firstDigit, name.data() + name.size(), number);
    return number;
}

}  // namespace quillo
