/*
 * Converts the cloud save records to and from JSON text. Both `FromJson` functions pass a reader
 * to `parse`, which turns a failed read into an empty optional, so a caller gets a whole record or
 * none. Both `ToJson` functions end in `text`, so they share one output format. A room's expiry is
 * stored as civil local time text and becomes an instant only in `GetExpired`.
 */
#include "online/cloud/cloud_records.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/resources/resources.h"
#include "platform/calendar.h"

namespace quillo {
namespace {

using engine::Json;
using Stuff = CloudRoom::Stuff;

Json toJson(const Stuff& stuff) {
    return {{"name", stuff.name}, {"isMounted", stuff.isMounted}, {"variantIndex", stuff.variantIndex}};
}

/// Json::value would force any number into the type.
template <class Number = int>
Number wholeNumber(const Json& json, const char* key, Number fallback = 0) {
    // A missing key yields the fallback, which then passes through the same check as a stored
    // value.
    const Json value = json.value(key, Json(fallback));
    // Unsigned values are compared as 64-bit unsigned, so a huge one cannot wrap to a negative
    // number first. For an `int`, 2147483647 fits and 2147483648 does not; 3.0 is parsed as a
    // float and is rejected too.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<Number>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<Number>(value.get<std::int64_t>());
    if (!fits) throw engine::LoadError("cloud record", key, "expected a whole number");
    return value.get<Number>();
}

Stuff stuffOf(const Json& json) {
    // `Json::value` throws when `json` is not an object or a key holds the wrong type; `parse`
    // catches that.
    return {json.value("name", ""), json.value("isMounted", false), wholeNumber(json, "variantIndex", -1)};
}

std::string text(const Json& json) {
    // By default `dump` throws on invalid UTF-8. With `replace`, a bad byte in a name becomes a
    // replacement character and the record can still be written.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> parse(const std::string& json, Record (*read)(const Json&)) {
    try {
        return read(engine::parseJson(json, "cloud record"));
    } catch (const engine::LoadError&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

CloudGameState gameStateOf(const Json& json) {
    return {.timestamp = wholeNumber<std::int64_t>(json, "timestamp"),
            .level = wholeNumber(json, "level"),
            .room = wholeNumber(json, "room"),
            .coinsAmount = wholeNumber(json, "coinsAmount"),
            .beansAmount = wholeNumber(json, "beansAmount"),
            .statsUIDView = json.value("statsUIDView", ""),
            .lastCompleteRoom = wholeNumber(json, "lastCompleteRoom")};
}

CloudRoom roomOf(const Json& json) {
    CloudRoom room{.state = static_cast<RoomState>(wholeNumber(json, "state")),
                   .expiredString = json.value("expiredString", "")};
    // One bad entry throws and so discards the whole room, not just that entry.
    for (const Json& stuff : json.value("stuffList", Json::array())) room.stuffList.push_back(stuffOf(stuff));
    // `ToJson` writes null for a room without star stuff, so null and a missing key both read as
    // none.
    if (const Json star = json.value("starStuff", Json()); !star.is_null()) room.starStuff = stuffOf(star);
    return room;
}

}  // namespace

std::int64_t CloudGameState::CreateTimestamp() {
    return platform::ticksSinceYearOne(platform::now());
}

std::optional<CloudGameState> CloudGameState::FromJson(const std::string& json) {
    return parse(json, gameStateOf);
}

std::string CloudGameState::ToJson() const {
    return text({{"timestamp", timestamp},
                 {"level", level},
                 {"room", room},
                 {"coinsAmount", coinsAmount},
                 {"beansAmount", beansAmount},
                 {"statsUIDView", statsUIDView},
                 {"lastCompleteRoom", lastCompleteRoom}});
}

void CloudRoom::SetExpired(std::optional<platform::Instant> date) {
    // No date is stored as the empty string.
    expiredString = date ? platform::formatCivil(platform::toLocal(*date)) : std::string();
}

std::optional<platform::Instant> CloudRoom::GetExpired() const {
    // Text that does not parse gives no instant instead of an error.
    const auto time = platform::parseCivil(expiredString);
    return time ? platform::fromLocal(*time) : std::nullopt;
}

std::optional<CloudRoom> CloudRoom::FromJson(const std::string& json) {
    return parse(json, roomOf);
}

std::string CloudRoom::ToJson() const {
    Json list = Json::array();
    for (const Stuff& stuff : stuffList) list.push_back(toJson(stuff));
    return text({{"stuffList", list},
                 {"starStuff", starStuff ? toJson(*starStuff) : Json()},
                 {"state", static_cast<int>(state)},
                 {"expiredString", expiredString}});
}

}  // namespace quillo
