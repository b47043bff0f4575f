/*
 * Loads the SVG files of a folder into lookup tables for pieces, shared parts and colours. The
 * constructor does the whole load: it passes each top-level symbol to addPiece and each child of a
 * defs to addDefinition, and from then on the tables are only read. Faulty content stops the load
 * with a ContentError that carries the element's place, while a lookup of an unknown id throws
 * std::invalid_argument and leaves it to the caller to add a place, as Painter::drawAll does.
 */
#include "rooms/kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rooms/content_error.h"

namespace quillo::roomtool {
namespace {

const std::map<std::string_view, Mount> kMounts{{"walls", Mount::Walls},       {"floor", Mount::Floor},
                                                {"hung", Mount::Hung},         {"flat", Mount::Flat},
                                                {"standing", Mount::Standing}, {"ceiling", Mount::Ceiling}};

}  // namespace

Kit::Kit(const std::filesystem::path& folder) {
    // The set sorts the paths, since a directory_iterator gives them in no fixed order; so the
    // same one of two clashing ids is reported on each run.
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(folder), {}};
    for (const auto& file : files) {
        if (file.extension() != ".svg") continue;
        for (const Element& element : Element::read(file).children) {
            if (element.tag == "symbol") {
                addPiece(element);
            } else if (element.tag == "defs") {
                for (const Element& definition : element.children) addDefinition(definition);
            } else {
                throw ContentError(element.place, "a kit file holds only <symbol> and <defs>");
            }
        }
    }
}

void Kit::addDefinition(const Element& definition) {
    const std::string id(definition.text("id"));
    if (definition.tag == "solidColor") {
        try {
            commonColours.colours[id] = Colour::parse(definition.text("solid-color"));
        } catch (const std::invalid_argument& error) {
            throw ContentError(definition.place, error.what());
        }
    } else if (id.empty() || !parts.emplace(id, definition).second) {
        throw ContentError(definition.place, fmt::format("the id \"{}\" is missing or taken", id));
    }
}

void Kit::addPiece(const Element& symbol) {
    const auto mount = kMounts.find(symbol.text("mount", "standing"));
    if (mount == kMounts.end()) throw ContentError(symbol.place, "unknown mount");
    if (!symbol.has("title")) throw ContentError(symbol.place, "a piece needs a title");
    // The designs go into a fixed array of kVariants and the copy below checks no bounds, so the
    // count has to be tested first.
    if (symbol.children.size() != kVariants) throw ContentError(symbol.place, "a piece needs three designs");

    // A radius can stand in for the footprint: 40 gives 80 by 80, unless a footprint is given too,
    // and marks the piece as round.
    const double diameter = 2 * symbol.number("radius");
    const std::vector<double> footprint = symbol.numbers("footprint", {diameter, diameter});
    Piece piece{.id = std::string(symbol.text("id")),
                .title = std::string(symbol.text("title")),
                .name = std::string(symbol.text("name", symbol.text("title"))),
                .mount = mount->second,
                .footprint = {footprint[0], footprint[1]},
                .round = diameter > 0,
                .top = symbol.number("top"),
                .cost = symbol.number("cost", 1),
                .before = std::string(symbol.text("before"))};
    std::ranges::copy(symbol.children, piece.designs.begin());
    if (!symbol.has("id") || !allPieces.emplace(symbol.text("id"), std::move(piece)).second) {
        // The id is read from the symbol because a failed emplace may already have moved the
        // contents of the piece away.
        throw ContentError(symbol.place, fmt::format("the id \"{}\" is missing or taken", symbol.text("id")));
    }
}

const Piece& Kit::piece(std::string_view id) const {
    const auto found = allPieces.find(id);
    if (found == allPieces.end()) throw std::invalid_argument(fmt::format("the kit has no piece \"{}\"", id));
    return found->second;
}

const Element& Kit::part(std::string_view id) const {
    const auto found = parts.find(id);
    if (found == parts.end()) throw std::invalid_argument(fmt::format("the kit has no part \"{}\"", id));
    return found->second;
}

}  // namespace quillo::roomtool
