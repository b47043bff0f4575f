/*
 * Checks painted rooms against rules that need the finished pictures or several rooms at once, and
 * gathers every breach as text instead of stopping at the first. checkRooms compares pieces and
 * shells across all rooms, then runs the corner, marker, window and name checks room by room, and
 * last looks for shipped rooms that are gone. The geometric checks share gap and reaches, and
 * number the states alike: 0 for shabby, then the variants from 1. The list of shipped names is
 * read from and written to plain lines of text.
 */
#include "rooms/room_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "rooms/content_error.h"
#include "rooms/markers.h"

namespace quillo::roomtool {
namespace {

// Indexed by state, so it needs kVariants + 1 entries, with the shabby one first.
constexpr const char* kStates[]{"shabby", "in its first variant", "in its second variant", "in its third variant"};

/// How far apart two boxes are; below 0 when they overlap.
double gap(const Box& a, const Box& b) {
    // The larger of the distances along the two axes counts, not the diagonal: boxes 30 apart
    // across and 40 apart down have a gap of 40, not 50. For overlapping boxes the result is the
    // shallower overlap, negated.
    const Point apart = glm::max(a.low - b.high, b.low - a.high);
    return std::max(apart.x, apart.y);
}

/// Whether the segment from a to b passes through the box.
bool crosses(Point a, Point b, const Box& box) {
    // The part of the segment inside the box, as fractions of its length; each axis narrows it.
    // From (0, 0) to (10, 10) with a box of x 2 to 4 and y 6 to 8, x leaves 0.2 to 0.4 and y
    // allows 0.6 to 0.8, so nothing remains and the segment misses.
    double from = 0, to = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const double step = b[axis] - a[axis];
        if (step == 0) {
            // A segment that doesn't move along this axis can't be divided by its step: it either
            // lies within the box's range all the way or misses.
            if (a[axis] < box.low[axis] || a[axis] > box.high[axis]) return false;
            continue;
        }
        double enter = (box.low[axis] - a[axis]) / step, leave = (box.high[axis] - a[axis]) / step;
        // A segment that runs towards lower values meets the high side first.
        if (enter > leave) std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        if (from > to) return false;
    }
    return true;
}

bool reaches(const Polygon& polygon, const Box& box) {
    // Comparing the bounding box first spares the walk along the edges for most shapes that are
    // far away.
    if (polygon.empty() || !Box::around({&polygon, 1}).overlaps(box)) return false;
    // When the box lies wholly inside the polygon no edge crosses it, so its centre is tested. The
    // opposite case, a polygon inside the box, is found by the edges below.
    if (contains(polygon, box.centre())) return true;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The remainder joins the last point to the first, which closes the polygon.
        if (crosses(polygon[i], polygon[(i + 1) % polygon.size()], box)) return true;
    }
    return false;
}

std::string fileOf(const Room& room) {
    return std::filesystem::path(room.design.file).filename().string();
}

const Picture& pictureOf(const Item& item, int state) {
    return state == 0 ? item.before : item.variants[state - 1];
}

void checkPieces(std::span<const Room> rooms, std::vector<RoomProblem>& problems) {
    std::map<std::string, std::vector<std::string>> roomsOfPiece, roomsOfShell;
    for (const Room& room : rooms) {
        // A set, so that a piece used twice in one room counts once; the length of each list of
        // names is then the number of rooms.
        std::set<std::string> pieces;
        for (const ItemDesign& item : room.design.items) {
            pieces.insert(item.piece->id);
            if (item.before) pieces.insert(std::string(item.before->text("id")));
        }
        for (const std::string& piece : pieces) roomsOfPiece[piece].push_back(room.design.name);
        roomsOfShell[std::string(room.design.slots.at("shell")->text("id"))].push_back(room.design.name);
    }
    const auto report = [&](RoomRule rule, const char* what, const std::string& id,
                            const std::vector<std::string>& names) {
        if (names.size() > 1) {
            problems.push_back({rule, fmt::format("the {} \"{}\" stands in {} rooms: {}", what, id, names.size(),
                                                  fmt::join(names, ", "))});
        }
    };
    for (const auto& [piece, names] : roomsOfPiece) report(RoomRule::Pieces, "piece", piece, names);
    for (const auto& [shell, names] : roomsOfShell) report(RoomRule::Shells, "shell", shell, names);
}

void checkCorners(const Room& room, std::vector<RoomProblem>& problems) {
    for (const Item& item : room.items) {
        // Relies on Walls and Floor being the first values of Mount; those two are meant to fill
        // the corners.
        if (item.design->piece->mount <= Mount::Floor) continue;
        for (int state = 0; state <= kVariants; ++state) {
            const Picture& picture = pictureOf(item, state);
            for (const HudPart& corner : kBottomCorners) {
                // A corner moves outwards as the window widens, so the first shape it is reached at is named.
                const auto reached = std::ranges::find_if(kWindowShapes, [&](const WindowShape& shape) {
                    // Only the outlines of solid things count, so a shadow or a glow may fall into
                    // a corner.
                    return std::ranges::any_of(picture.solids,
                                               [&](const Polygon& p) { return reaches(p, corner.in(shape.width)); });
                });
                if (reached == kWindowShapes.end()) continue;
                problems.push_back(
                    {RoomRule::Corners, fmt::format("{}: \"{}\" reaches into {} {} {}", fileOf(room), item.design->name,
                                                    corner.name, reached->name, kStates[state])});
            }
        }
    }
}

void checkMarkers(const Room& room, std::vector<RoomProblem>& problems) {
    const auto tooNear = [&](const Item& item, std::string_view what, const Box& box) {
        for (const HudPart& part : kHudParts) {
            for (const WindowShape& shape : kWindowShapes) {
                const double apart = gap(box, part.in(shape.width));
                // A gap of exactly the margin passes. In the text, a negative distance means that
                // the two overlap.
                if (apart >= kHudMargin) continue;
                problems.push_back(
                    {RoomRule::Markers,
                     fmt::format("{}: the {} of \"{}\" stands {:.0f} from {} {}, closer than {}", fileOf(room), what,
                                 item.design->name, apart, part.name, shape.name, kHudMargin)});
                // One problem for each HUD part is enough, so the remaining window shapes are
                // passed over.
                break;
            }
        }
    };
    for (size_t i = 0; i < room.items.size(); ++i) {
        const Item& item = room.items[i];
        const Box marker = Box::around(item.marker, kMarkerSize);
        tooNear(item, "marker", marker);
        tooNear(item, "price tag", Box::around(item.priceTag, kTagSize));
        // Starting after i compares each pair once and no marker with itself.
        for (size_t j = i + 1; j < room.items.size(); ++j) {
            const Item& other = room.items[j];
            if (const double apart = gap(marker, Box::around(other.marker, kMarkerSize)); apart < kHudMargin) {
                problems.push_back(
                    {RoomRule::Markers,
                     fmt::format("{}: the markers of \"{}\" and \"{}\" stand {:.0f} apart, closer "
                                 "than {}",
                                 fileOf(room), item.design->name, other.design->name, apart, kHudMargin)});
            }
        }
    }
}

void checkWindow(const Room& room, std::vector<RoomProblem>& problems) {
    const Box narrowest = windowOf(kNarrowestWindow);
    for (const Item& item : room.items) {
        const Mount mount = item.design->piece->mount;
        for (int state = 0; state <= kVariants; ++state) {
            const Picture& picture = pictureOf(item, state);
            // Walls and floor are judged by their bounds, since they must cover an area; other
            // things by their outlines, since they must stay within one.
            if (mount <= Mount::Floor) {
                // The walls reach the sides and the top; the floor the sides and the bottom.
                const Box& covered = picture.bounds;
                const bool across = covered.low.x <= kStage.low.x && covered.high.x >= kStage.high.x;
                const bool upright =
                    mount == Mount::Walls ? covered.low.y <= kStage.low.y : covered.high.y >= kStage.high.y;
                if (covered.empty() || (across && upright)) continue;
                problems.push_back(
                    {RoomRule::Window, fmt::format("{}: \"{}\" leaves the edges of a 21:9 window bare {}, reaching "
                                                   "only from {:.0f} to {:.0f} of {:.0f} to {:.0f}",
                                                   fileOf(room), item.design->name, kStates[state], covered.low.x,
                                                   covered.high.x, kStage.low.x, kStage.high.x)});
                continue;
            }
            // Only the sides are compared, as this rule sets no limit above or below.
            const Box thing = Box::around(picture.solids);
            if (thing.empty() || (thing.low.x >= narrowest.low.x && thing.high.x <= narrowest.high.x)) continue;
            problems.push_back({RoomRule::Window, fmt::format("{}: \"{}\" reaches past the side of a 4:3 window {}",
                                                              fileOf(room), item.design->name, kStates[state])});
        }
    }
}

void checkNames(const Room& room, const std::set<std::string>& shipped, std::vector<RoomProblem>& problems) {
    // The check runs one way: items that are new in the design and not yet in the list raise no
    // problem.
    for (const std::string& name : shipped) {
        if (room.design.find(name)) continue;
        problems.push_back(
            {RoomRule::Names, fmt::format("{}: the item \"{}\" has shipped, and stored games may hold it; "
                                          "keep its name with \"name\"",
                                          fileOf(room), name)});
    }
}

}  // namespace

ShippedNames readShippedNames(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file.string(), "cannot be read");
    ShippedNames names;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and comments are skipped, so that the number in an error is
        // the line's place in the file.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        // The first space divides the line, so an item name may hold spaces but a room name may
        // not: "attic old lamp" is the item "old lamp" in the room "attic".
        const size_t space = line.find(' ');
        if (space == std::string::npos || space + 1 == line.size())
            throw ContentError(file.string(), fmt::format("line {} is not \"<room> <item name>\"", number));
        names[line.substr(0, space)].insert(line.substr(space + 1));
    }
    return names;
}

std::string writeShippedNames(std::span<const Room> rooms) {
    std::string lines;
    for (const Room& room : rooms) {
        // Goes through the design's items, not the room's, so the lines keep the order of the
        // design instead of the order of drawing.
        for (const ItemDesign& item : room.design.items) lines += fmt::format("{} {}\n", room.design.name, item.name);
    }
    return lines;
}

std::vector<RoomProblem> checkRooms(std::span<const Room> rooms, const ShippedNames& shipped) {
    std::vector<RoomProblem> problems;
    checkPieces(rooms, problems);
    for (const Room& room : rooms) {
        checkCorners(room, problems);
        checkMarkers(room, problems);
        checkWindow(room, problems);
        // A room that is not in the list has not shipped, so its names are free to change.
        if (const auto names = shipped.find(room.design.name); names != shipped.end())
            checkNames(room, names->second, problems);
    }
    for (const auto& [name, items] : shipped) {
        // Every shipped room must be among those passed in: checking only some of the rooms
        // against the full list reports the others as gone.
        if (std::ranges::any_of(rooms, [&](const Room& room) { return room.design.name == name; })) continue;
        problems.push_back({RoomRule::Names,
                            fmt::format("the room \"{}\" has shipped with {} items, and is gone", name, items.size())});
    }
    return problems;
}

}  // namespace quillo::roomtool
