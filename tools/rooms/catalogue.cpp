/*
 * Reads the kit, the prices and the room designs once, in the constructor, then finds designs by
 * name and draws the rooms as parallel jobs.
 */
#include "rooms/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>

namespace quillo::roomtool {

Catalogue::Catalogue(const std::filesystem::path& folder) : kit(folder), economy(folder / "economy.json") {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "rooms")) {
        if (entry.path().extension() == ".json") designs.push_back(RoomDesign::read(entry.path(), kit));
    }
    // A folder lists its files in no set order; false sorts before true, which puts the bonus
    // rooms last.
    std::ranges::sort(designs, {}, [](const RoomDesign& room) { return std::pair(room.isBonus(), room.number()); });
}

const RoomDesign& Catalogue::design(std::string_view name) const {
    const auto found = std::ranges::find(designs, name, &RoomDesign::name);
    if (found == designs.end()) throw std::invalid_argument(fmt::format("there is no room \"{}\"", name));
    return *found;
}

Files Catalogue::files() const {
    std::vector<std::future<Files>> jobs;
    for (const RoomDesign& room : designs) {
        jobs.push_back(std::async(std::launch::async, [&] { return roomFiles(Room(room, kit), economy); }));
    }
    Files all;
    // An exception thrown in a job comes out here; the remaining futures still wait for their
    // threads as they are destroyed.
    for (auto& job : jobs) all.merge(job.get());
    return all;
}

}  // namespace quillo::roomtool
