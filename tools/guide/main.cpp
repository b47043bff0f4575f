// Draws docs/elements.png: the real view of every kind and charge, and every goal's icon, at playing size.

#include <CLI/CLI.hpp>

#include <iostream>

#include "guide/guide.h"

namespace quillo::guide {
namespace {

using enum ElementType;

// Each entry with this list gets six views side by side, one for each colour number.
const std::vector<int> kSixColors{1, 2, 3, 4, 5, 6};
// The same list as the default of Entry::colors. The entries are filled in by position, so one
// that sets a size or a held element has to write out the colours before it.
const std::vector<int> kPlain{0};
// Likewise repeats a default, for the entries that go on to name what they hold.
constexpr ElementSize kOne = ElementSize::One;

// The charges stand in the order in which they are reached: a stone counts down from 3, a nest
// counts up from 0. The numbers in a caption are plain text, so a change to the charges has to be
// made there too.
const Entry kEntries[] = {
    {"Pieces", SIMPLE, {0}, kSixColors},
    {"Row", BOOSTER_STRIPE_HORIZONTAL},
    {"Column", BOOSTER_STRIPE_VERTICAL},
    {"Cross", BOOSTER_DIAGONALS},
    {"Bomb", BOOSTER_SQUARE},
    {"Plane", BOOSTER_FLYER},
    {"Rainbow", BOOSTER_SUPER_COLOR},
    {"Chameleons", COLOR_CHANGING, {0}, kSixColors},
    {"Butterflies", BUTTERFLY, {0}, kSixColors},
    {"Crystals", CHARGING_CRYSTAL, {1}, kSixColors},
    {"Charged", CHARGING_CRYSTAL, {0}, {1}},
    {"Feathers", KAKAPO_FEATHER, {0}, kSixColors},
    {"Kakapos", KAKAPO, {0}, {0, 1, 2}},
    {"Turtle", SINKER_TURTLE},
    {"Snail", SINKER_SNAIL},
    {"Bee", BEE},
    {"Egg", EGG},
    {"Nest 0 to 3", EGG_NEST, {0, 1, 2, 3}},
    {"Teddy", BLOCKER_COCOS},
    {"Gift", SURPRISE_BOX},
    {"Bush 2 to 0", BLOCKER_BUSH, {2, 1, 0}},
    {"Stone 3 to 0", BLOCKER_STONE, {3, 2, 1, 0}},
    {"Frozen key 4 to 0", STONE_ROCK, {4, 3, 2, 1, 0}},
    {"Water lily 2 to 0", BLOCKER_CHARGING_FLOWER, {2, 1, 0}},
    {"Colour flower", COLOR_FLOWER, {6, 5, 4}},
    {"Head", BLOCKER_STONE_HEAD},
    {"Plate", STEEL_PLATE},
    {"Lantern 1, 0", PAPER_LANTERN_LAMP, {1, 0}},
    {"Cage", CAGE, {0}, kPlain, kOne, SIMPLE},
    {"Steel", STEELCAGE, {0}, kPlain, kOne, SIMPLE},
    {"Ice", ICE, {0}, kPlain, kOne, SIMPLE},
    {"Chain 1, 0", JELLY_CHAIN, {1, 0}, kPlain, kOne, SIMPLE},
    {"Bubble", SIMPLE, {0}, {4}, kOne, BUBBLE},
    {"Plank 2 to 0", SPIDER_PLANK, {2, 1, 0}},
    {"On a plank", SPIDER_PLANK, {1}, kPlain, kOne, SPIDER},
    {"Spider", SPIDER},
    {"Tile 1, 0", JELLY, {1, 0}},
    {"Carpet", SPREADING_GRASS},
    {"Honey", BEE_HONEY},
    {"Torch 1, 0", TORCH, {1, 0}},
    {"Globe", ICE_GENERATOR},
    {"Clam 1, 0", CLAM, {1, 0}},
    {"Pearl", CLAM_PEARL},
    {"Waffles", BLOCKER_DJEMBE_DRUM},
    {"Chest 1, 0", CHEST, {1, 0}},
    {"Safe 1, 0", SAFEBOX, {1, 0}},
    {"Firefly jar 2 to 0", FIREFLY_JAR, {2, 1, 0}},
    {"Bookshelf", BOOKSHELF, {5}, kPlain, {2, 1}},
    {"Flower tray 5, 4", FRUIT_PLATE, {5, 4}, kPlain, ElementSize::Double},
    {"Geyser 2 to 0", GEYSER, {2, 1, 0}, kPlain, ElementSize::Double},
    {"Sponge 2 to 0", BUBBLE_SPONGE, {2, 1, 0}, kPlain, ElementSize::Double},
    {"Calendar", CALENDAR, {0}, kPlain, ElementSize::Double},
};

}  // namespace
}  // namespace quillo::guide

// The try block spans the whole function, so a standard exception from drawing or saving ends in
// the handler below, as a message and exit code 1.
int main(int argc, char** argv) try {
    std::string picture;
    CLI::App app(
        "Draws the real view of every kind of piece and charge, and every goal's icon, at playing size, into a PNG "
        "file such as docs/elements.png.");
    // Required by hand after parsing, so that a stray option is named as such.
    app.add_option("PICTURE", picture, "The PNG file to write");
    // On a parse error, and after printing the help, this macro returns from main by itself, so
    // nothing is drawn.
    CLI11_PARSE(app, argc, argv);
    // An argument that is given but empty is refused in the same way as a missing one.
    if (picture.empty()) return app.exit(CLI::RequiredError("PICTURE"));
    // The picture is complete before savePng is called, so a failure in drawing leaves an existing
    // file as it was.
    quillo::guide::savePng(quillo::guide::drawGuide(quillo::guide::kEntries), picture);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quillo-guide: " << error.what() << '\n';
    return 1;
}
