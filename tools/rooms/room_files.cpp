/*
 * Turns a finished room into the texts of its SVG and JSON files, held in a map by path, and
 * brings a folder on disk in line with such a map. roomFiles runs a Writer, whose layout step adds
 * each item's art while building the node that refers to it, and whose definition step adds the
 * card pictures and the record with prices. Sprite names in the JSON must match the paths and
 * symbol ids of the SVG files, so both are built from the same strings. Nothing touches the disk
 * until updateFolder compares, writes and finally removes what the map does not list.
 */
#include "rooms/room_files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

using Json = nlohmann::ordered_json;

/// Pixels to a canvas unit. The game is played in a window of 1280 x 720, half the canvas, so that a room's pictures
/// are kept at the size they are drawn at; more would only make its bundle larger. A browser's slot shows a preview at
/// 1.5 times its 138 units, about 104 pixels.
constexpr double kShellScale = 0.5, kFurnitureScale = 0.5, kListScale = 0.5, kShroudScale = 0.0625,
                 kPreviewScale = 0.75;
constexpr Box kPreview{{0, 0}, {144, 144}}, kListPicture{{0, 0}, {1200, 675}};
constexpr Point kPortraitSize{256, 256}, kHouseSize{200, 200};
/// What the browser shows of the walls and the floor.
constexpr Box kWallSample{{560, 400}, {1120, 960}}, kFloorSample{{1060, 1000}, {1500, 1440}};
constexpr int kOffersAtOnce = 3;

/// The bundle that the game asks for this room's layout; empty for a room that is built in.
std::string bundleOf(const RoomDesign& room) {
    // Rooms 2 to 19 go in threes into sets 1 to 6, later ones in pairs: 4 gives 5 / 3 = 1, 5 gives
    // 2, 19 gives 6, and 20 and 21 give 7. Bonus rooms have to leave first, because the number of
    // br2 is also 2.
    constexpr int kFirstInPairs = 20, kBundlesOfThree = 6;
    const int number = room.number();
    if (room.isBonus() || number == 1) return {};
    const int set = number < kFirstInPairs ? (number + 1) / 3 : kBundlesOfThree + 1 + (number - kFirstInPairs) / 2;
    return fmt::format("room-set-{:02}", set);
}

std::string slug(std::string name) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '-';
    return name;
}

// Gives whole offsets from the canvas centre with y upwards, the reverse of what readItem does
// with a marker.
Json position(Point onCanvas) {
    return {std::lround(onCanvas.x - kCanvas.centre().x), std::lround(kCanvas.centre().y - onCanvas.y)};
}

/// Whole pixels at every scale in use, so that sprites meet without seams.
Box spriteBox(const Picture& picture) {
    // Bounds grow outwards to multiples of 8, which are 4 pixels at a scale of 0.5: 13 to 45
    // becomes 8 to 48, or 20 pixels. The cut to the stage comes last.
    constexpr double kGrid = 8;
    return Box{glm::floor(picture.bounds.low / kGrid) * kGrid, glm::ceil(picture.bounds.high / kGrid) * kGrid}.within(
        kStage);
}

std::string symbol(std::string_view id, const Box& box, double scale, std::string_view content) {
    return fmt::format("<symbol id=\"{}\" viewBox=\"{} {} {} {}\" data-scale=\"{}\">{}</symbol>\n", id, box.low.x,
                       box.low.y, box.size().x, box.size().y, scale, content);
}

// Fitting a box to itself moves nothing, as the scale is 1 and the shift 0. It is done for the
// round line joins and caps that fitted sets on its group.
std::string singleSprite(std::string_view id, const Picture& picture, const Box& box, double scale) {
    return svgFile("", picture.definitionsText(), symbol(id, box, scale, fitted(picture.body, box, box)));
}

std::string preview(std::string_view art, const Picture& picture, Mount mount) {
    // This test relies on the order of Mount, with nothing but Walls and Floor up to Floor. Both
    // samples are square like the preview, so they are not distorted.
    if (mount <= Mount::Floor) {
        return fmt::format(R"x(<clipPath id="tile"><rect x="4" y="4" width="136" height="136" rx="22"/></clipPath>)x"
                           R"x(<g clip-path="url(#tile)">{}</g>)x",
                           fitted(art, mount == Mount::Walls ? kWallSample : kFloorSample, kPreview));
    }
    constexpr double kWidest = 3.4, kDetailWidth = 1.8, kMargin = 1.14, kRugHeadroom = 1.7;
    Box thing = Box::around(picture.solids).within(kCanvas);
    // A garland of 700 x 100 exceeds the ratio of 3.4, so the view shrinks to a square of 180
    // around the solid with the largest signed area.
    if (mount == Mount::Hung && thing.size().x > kWidest * thing.size().y) {
        // Of a garland or a pair of lights, one part shows the design better than the whole.
        const Point part = Box::around({&*std::ranges::max_element(picture.solids, {}, signedArea), 1}).centre();
        thing = Box::around({part.x, thing.centre().y}, Point(kDetailWidth * thing.size().y));
    }
    // The view is a square of 1.14 times the longer side, so 200 x 100 is shown in 228 x 228. For
    // a rug of 400 x 100 it becomes 456 x 170, and filling the square preview then stretches the
    // height about 2.7 times as much as the width.
    Point size(kMargin * std::max(thing.size().x, thing.size().y));
    // A rug is shown as if from higher up.
    if (mount == Mount::Flat) size.y = kRugHeadroom * thing.size().y;
    // Glows and shadows fade out before the edge.
    return fmt::format(
        R"x(<filter id="fade"><feGaussianBlur stdDeviation="3"/></filter><mask id="edge">)x"
        R"x(<rect x="5" y="5" width="134" height="134" rx="14" fill="#fff" filter="url(#fade)"/></mask>)x"
        R"x(<g mask="url(#edge)">{}</g>)x",
        fitted(art, Box::around(thing.centre(), size), kPreview));
}

/// The bare room, out of focus and dimmed.
Picture shroud(const Room& room) {
    constexpr int kBlur = 30;
    Picture shell;
    // Takes the first look of the walls, the floor and whatever lies flat, and leaves out the
    // mounts that come after Flat.
    for (const Item& item : room.items) {
        if (item.design->piece->mount <= Mount::Flat) shell.add(item.variants[0]);
    }
    const auto cover = [](std::string_view paint) {
        return fmt::format(R"(<rect x="{}" width="{}" height="{}" {}/>)", kStage.low.x, kStage.size().x,
                           kStage.size().y, paint);
    };
    // The opaque wall colour goes underneath because a blur turns see-through towards the
    // picture's edges, and the dark cover comes last so that it dims everything. The filter is
    // asked of shell itself, since singleSprite writes the definitions of the picture it is given.
    shell.body = cover(fmt::format("fill=\"#{}\"", room.design.palette.resolve("wall-").hex())) +
                 fmt::format("<g filter=\"{}\">{}</g>", shell.blur(kBlur, kStage), shell.body) +
                 cover(R"(fill="#2c2450" fill-opacity=".55")");
    return shell;
}

/// Gathers the files of one room. Each look of an item has a folder, and so an atlas, to itself: the game then decodes
/// only the looks that it shows, about a third of them.
struct Writer {
    // Members are initialised in the order they are declared, and the later ones are built from
    // bundle and layoutName, so the order must stay. For room 5 the root is bundles/room-set-02/
    // and the sprite folder room-5/; for room 1 they are empty and rooms/room-1/. The room is only
    // referred to and must outlive the writer.
    const Room& room;
    const std::string bundle = bundleOf(room.design);
    const std::string root = bundle.empty() ? "" : "bundles/" + bundle + "/";
    const std::string layoutName = "room-" + room.design.name;
    const std::string spriteFolder = (bundle.empty() ? "rooms/" : "") + layoutName + "/";
    Files files;

    // The node stands at the centre of the same spriteBox that gives the symbol its viewBox. A
    // different box in either place would shift the picture.
    Json imageNode(const char* name, const std::string& id, const Picture& picture) const {
        return {{"name", name},
                {"position", position(spriteBox(picture).centre())},
                {"Image", {{"sprite", spriteFolder + id + "/picture"}}}};
    }

    Json itemNode(const Item& item) {
        const Mount mount = item.design->piece->mount;
        const double scale = mount <= Mount::Floor ? kShellScale : kFurnitureScale;
        const std::string stem = slug(item.design->name);
        // These are the names of child nodes added at the end of this method, so both places must
        // change together.
        Json view{{"stuffSelector", "Selector"}, {"stuffDetailPosition", "Detail"}};
        Json children;
        // Empty bounds mean that nothing is shown before the purchase; the node and initialStuff
        // are then both left out.
        if (!item.before.bounds.empty()) {
            const std::string id = stem + "-before";
            files[root + spriteFolder + id + "/art.svg"] =
                singleSprite("picture", item.before, spriteBox(item.before), scale);
            view["initialStuff"] = "Initial";
            children.push_back(imageNode("Initial", id, item.before));
        }
        for (int variant = 0; variant < kVariants; ++variant) {
            // The art is stored once among the definitions, and the picture and preview symbols
            // both draw it by reference.
            constexpr std::string_view kArt = R"(<use href="#art"/>)";
            const Picture& picture = item.variants[variant];
            const std::string id = fmt::format("{}-{}", stem, variant + 1);
            const Box box = spriteBox(picture);
            files[root + spriteFolder + id + "/art.svg"] =
                svgFile("", fmt::format("{}<g id=\"art\">\n{}</g>", picture.definitionsText(), picture.body),
                        symbol("picture", box, scale, fitted(kArt, box, box)) +
                            symbol("preview", kPreview, kPreviewScale, preview(kArt, picture, mount)));
            view["preview"][fmt::format("variant{}", variant + 1)] = spriteFolder + id + "/preview";
            Json points;
            for (const Point point : item.colliders[variant]) points.push_back(position(point));
            // Json::array is spelled out because a braced list with a single node may be taken as
            // a copy of that node instead of a list of one.
            children.push_back({{"name", fmt::format("Stuff-{}", variant + 1)},
                                {"active", false},
                                {"Collider", {{"points", points}}},
                                {"children", Json::array({imageNode("Image", id, picture)})}});
        }
        children.push_back(
            {{"name", "Selector"}, {"extends", "prefab/room-parts/selector"}, {"position", position(item.marker)}});
        children.push_back({{"name", "Detail"}, {"position", position(item.priceTag)}});
        return {{"name", item.design->name}, {"QuilloRoomStuffView", view}, {"children", children}};
    }

    // Puts each item's node on a line of its own. The layout name needs no escaping, since
    // RoomDesign::read admits only digits after an optional "br".
    void writeLayout() {
        std::vector<std::string> nodes;
        for (const Item& item : room.items) nodes.push_back(itemNode(item).dump());
        files[(bundle.empty() ? "prefab/room/" : root) + layoutName + ".json"] =
            fmt::format("{{\"name\": \"{}\", \"size\": [2560, 1440], \"children\": [\n{}\n]}}\n", layoutName,
                        fmt::join(nodes, ",\n"));
    }

    /// Writes a picture that is built in, and returns its sprite's name.
    std::string builtIn(const std::string& id, const Picture& picture, const Box& box, double scale) {
        // As with the item art, the sprite's name is the file's folder followed by the symbol's
        // id, so the id serves here as both file name and symbol.
        const std::string sprite = "rooms/card-" + room.design.name + "/" + id;
        files[sprite + ".svg"] = singleSprite(id, picture, box, scale);
        return sprite;
    }

    // The prices must run parallel to design.items, with the star's at the end.
    void writeDefinition(const std::vector<int>& prices) {
        const RoomDesign& design = room.design;
        Picture card = room.picture(design.showcase());
        // Only the body has to be moved, because singleSprite works from the box it is given and
        // not from the picture's bounds.
        card.body = fitted(card.body, kCanvas, kListPicture);
        Json definition = design.texts;
        definition["isBonus"] = design.isBonus();
        definition["clientAvatar"] = builtIn("client", room.portrait, Box::around(kCanvas.centre(), kPortraitSize), 1);
        definition["houseIcon"] = builtIn("house", room.house, Box::around(kCanvas.centre(), kHouseSize), 1);
        definition["roomListImage"] = builtIn("list", card, kListPicture, kListScale);
        definition["Shroud"] = builtIn("shroud", shroud(room), kStage, kShroudScale);
        definition["reward"] = design.reward;
        definition["maxPurchases"] = kOffersAtOnce;
        for (size_t i = 0; i < design.items.size(); ++i) {
            const ItemDesign& item = design.items[i];
            // Indexing one past the end makes the array grow, which works because the star is
            // last: with 11 items, 0 to 10 fill stuffList and 11 goes to starStuff. A star in the
            // middle would leave a null entry in the list.
            Json& record = item.star ? definition["starStuff"] : definition["stuffList"][i];
            record = {{"name", item.name},
                      {"localizationMsgId", item.piece->title},
                      {"purchaseOrder", item.purchaseOrder},
                      {"price", prices[i]},
                      {"requiredStuff", item.needs}};
        }
        files["Data/Rooms/" + design.name + ".json"] = definition.dump(1) + "\n";
    }
};

}  // namespace

// What is inside defs is not drawn until something refers to it. The three texts are inserted as
// they stand, so they must already be valid markup.
std::string svgFile(std::string_view attributes, std::string_view definitions, std::string_view content) {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n<defs>\n{}</defs>\n{}</svg>\n", attributes,
                       definitions, content);
}

std::string fitted(std::string_view body, const Box& from, const Box& to) {
    // The scale applies before the shift, so the shift is in units of the target box. For the wall
    // sample, 560 wide from x = 560, into 144 units, the scale is 0.25714 and the shift -144,
    // which takes 560 to 0 and 1120 to 144. The source box must not be empty, as its size is a
    // divisor, and what lies outside it is not clipped here.
    const Point scale = to.size() / from.size();
    const Point shift = to.low - from.low * scale;
    return fmt::format(
        R"x(<g transform="translate({:.2f} {:.2f}) scale({:.5f} {:.5f})" stroke-linejoin="round" stroke-linecap="round">{}</g>)x",
        shift.x, shift.y, scale.x, scale.y, body);
}

Files roomFiles(const Room& room, const Economy& economy) {
    Writer writer{room};
    writer.writeLayout();
    writer.writeDefinition(economy.prices(room.design));
    // A member of a local object is not moved on return by itself, so without std::move the whole
    // map would be copied.
    return std::move(writer.files);
}

int updateFolder(const std::filesystem::path& folder, const Files& files) {
    namespace fs = std::filesystem;
    // Files are removed below, so the folder must be one that an earlier run made.
    const fs::path mark = folder / ".quillo-rooms";
    // The folder has to exist before is_empty can look into it. A new or empty folder is accepted
    // and gets its mark before anything else is written, so a run that breaks off halfway can be
    // repeated.
    fs::create_directories(folder);
    if (!fs::is_empty(folder) && !fs::exists(mark))
        throw ContentError(folder.string(), "holds files that are not the room builder's");
    std::ofstream(mark, std::ios::app).close();

    int written = 0;
    for (const auto& [name, content] : files) {
        const fs::path path = folder / name;
        std::ostringstream present;
        // A file that does not exist reads as empty text and so differs from any content that is
        // not empty.
        present << std::ifstream(path, std::ios::binary).rdbuf();
        if (present.view() == content) continue;
        fs::create_directories(path.parent_path());
        // The flush brings out write errors, such as a full disk, while the stream can still be
        // tested.
        if (!(std::ofstream(path, std::ios::binary) << content << std::flush))
            throw ContentError(path.string(), "cannot be written");
        ++written;
    }
    // The whole list is gathered first, because it is unspecified whether a directory iterator
    // notices files removed while it runs.
    const std::vector<fs::path> present{fs::recursive_directory_iterator(folder), {}};
    for (const fs::path& path : present) {
        // The map's keys must be plain relative paths with forward slashes, or a file just written
        // would not be recognised and would be removed. Directories stay, even when they end up
        // empty.
        if (path != mark && fs::is_regular_file(path) &&
            !files.contains(path.lexically_relative(folder).generic_string()))
            fs::remove(path);
    }
    return written;
}

}  // namespace quillo::roomtool
