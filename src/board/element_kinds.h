/*
 * Expands one list of rows into an enum, a table of names and a table of cell codes, all at
 * compile time. Each expansion defines a small macro that picks the columns it needs, passes it to
 * the list and undefines it again. Because the rows come in the same order each time, the value of
 * a kind is also its index in both tables, and a lookup is a plain array read without a search.
 * The checks at the end stop the build if NONE is not the zero value or if two kinds share a cell
 * code that is not empty.
 */
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "board/element_type.h"

namespace quillo {

// Every kind of element, one line each: its name, the cell code that a level writes for it, the template of its view
// and its class. The enum, the names, the classes, the view pools and the tests all come from this list, which only a
// macro can give in C++. A new kind goes at the end, so that the others keep their values. An empty code is a kind
// that no code makes, an empty template one with no view; a kind without a class names NoElementClass. The class
// comes last, so that it may be a template with arguments, such as ElementBlocker<NAME, 2>.
#define QUILLO_ELEMENT_KINDS(KIND)                                                                                 \
    KIND(NONE, "", "", ElementSpawn)                                                                               \
    KIND(SIMPLE, ".", "element-simple-view", ElementSimple)                                                        \
    KIND(BLOCKER_COCOS, "c", "element-simple-view", ElementBlockerCocos)                                           \
    KIND(BLOCKER_BUSH, "b", "element-bush-view", ElementBlockerBush)                                               \
    KIND(BLOCKER_STONE, "n", "element-stone-view", ElementBlockerStone)                                            \
    KIND(BLOCKER_STONE_HEAD, "u", "element-stone-head-view", ElementBlockerStoneHead)                              \
    KIND(BLOCKER_DJEMBE_DRUM, "d", "element-djembe-drum-view", ElementBlockerDjembeDrum)                           \
    KIND(BLOCKER_CHARGING_FLOWER, "g", "element-charging-flower-view", ElementChargingFlower)                      \
    KIND(JELLY, "j", "element-jelly-view", ElementJelly)                                                           \
    KIND(SINKER_TURTLE, "t", "element-turtle-view", ElementSinkerTurtle)                                           \
    KIND(SINKER_SNAIL, "s", "element-snail-view", ElementSinkerSnail)                                              \
    KIND(BOOSTER_STRIPE_HORIZONTAL, ">", "element-booster-stripe-horizontal-view", ElementBoosterStripeHorizontal) \
    KIND(BOOSTER_STRIPE_VERTICAL, "^", "element-booster-stripe-vertical-view", ElementBoosterStripeVertical)       \
    KIND(BOOSTER_DIAGONALS, "@", "element-booster-stripe-diagonal-view", ElementBoosterDiagonals)                  \
    KIND(BOOSTER_SQUARE, "o", "element-booster-square-view", ElementBoosterSquare)                                 \
    KIND(BOOSTER_SUPER_COLOR, "r", "element-booster-rainbow-view", ElementBoosterSuperColor)                       \
    KIND(BOOSTER_FLYER, "RSHP", "element-booster-flyer-view", QuilloElementBoosterFlyer)                           \
    KIND(CHARGING_CRYSTAL, "O", "element-charging-crystal-view", ElementChargingCrystal)                           \
    KIND(CAGE, "p", "element-cage-view", ElementCage)                                                              \
    KIND(STEELCAGE, "l", "element-steel-cage-view", ElementSteelCage)                                              \
    KIND(BEE, "a", "element-bee-view", ElementBee)                                                                 \
    KIND(BEE_HONEY, "h", "element-honey-view", ElementBeeHoney)                                                    \
    KIND(COLOR_FLOWER, "f", "element-flower-color-view", ElementColorFlower)                                       \
    KIND(CLAM, "m", "element-clam-view", ElementClam)                                                              \
    KIND(CLAM_PEARL, "e", "element-pearl-view", ElementClamPearl)                                                  \
    KIND(COLOR_CHANGING, "i", "element-color-changing-view", ElementColorChanging)                                 \
    KIND(SURPRISE_BOX, "w", "element-surprise-box-view", ElementSurpriseBox)                                       \
    KIND(ICE, "y", "element-ice-view", ElementIce)                                                                 \
    KIND(ICE_GENERATOR, "z", "element-ice-generator-view", ElementIceGenerator)                                    \
    KIND(EGG_NEST, "q", "element-egg-nest-view", ElementEggNest)                                                   \
    KIND(EGG, "k", "element-egg-view", ElementEgg)                                                                 \
    KIND(CHEST, "CH", "element-chest-view", ElementChest)                                                          \
    KIND(KAKAPO, "K", "element-kakapo-view", ElementKakapo)                                                        \
    KIND(KAKAPO_FEATHER, "KF", "element-feather-view", ElementKakapoFeather)                                       \
    KIND(TORCH, "FL", "element-torch-view", ElementTorch)                                                          \
    KIND(CALENDAR, "CA22", "element-calendar-view", ElementCalendar)                                               \
    KIND(BUBBLE_SPONGE, "BUBSPNG", "element-bubble-sponge-view", ElementBubbleSponge)                              \
    KIND(BUBBLE, "BUBBLE", "element-bubble-view", ElementBubble)                                                   \
    KIND(GEYSER, "GSR", "element-geyser-view", ElementGeyser)                                                      \
    KIND(SPIDER, "SPD", "element-spider-view", ElementSpider)                                                      \
    KIND(SPIDER_PLANK, "PLN", "element-spider-plank-view", ElementSpiderPlank)                                     \
    KIND(SPREADING_GRASS, "SPRDJ", "element-spreading-grass-view", ElementSpreadingGrass)                          \
    KIND(JELLY_CHAIN, "JP", "element-jelly-chain-view", ElementJellyChain)                                         \
    KIND(FRUIT_PLATE, "FRUPLA", "element-fruit-plate-view", ElementFruitPlate)                                     \
    KIND(STONE_ROCK, "STNDBL", "element-stone-rock-view", ElementStoneRock)                                        \
    KIND(PAPER_LANTERN_LAMP, "PAPLL", "element-paper-lantern-view", ElementPaperLanternLamp)                       \
    KIND(BUTTERFLY, "LEPERA", "element-butterfly-view", ElementButterfly)                                          \
    KIND(FIREFLY, "", "", NoElementClass)                                                                          \
    KIND(FIREFLY_JAR, "FIFYJA", "element-firefly-jar-view", ElementFireflyJar)                                     \
    KIND(STEEL_PLATE, "SELPLA", "element-steel-plate-view", QuilloElementSteelPlate)                               \
    KIND(BOOKSHELF, "BUCSHF", "element-bookshelf-view", QuilloElementBookshelf)                                    \
    KIND(BOOK, "", "element-book-view", QuilloElementBook)                                                         \
    KIND(SAFEBOX, "SPHBXS", "element-safebox-view", QuilloElementSafeBox)                                          \
    KIND(SAFEBOX_RING, "", "element-safebox-ring-view", QuilloElementSafeBoxRing)

// Keeps the first column and lets the variadic part swallow the rest. The variadic part is also
// what allows a class with template arguments: the preprocessor does not group by angle brackets,
// so ElementBlocker<NAME, 2> reaches the macro as two arguments. The class column is dropped here,
// so none of the element classes has to be declared before this header is included.
#define QUILLO_ELEMENT_KIND_NAME(name, ...) name,
// Values count up from zero in list order: NONE is 0, SIMPLE is 1, BLOCKER_COCOS is 2. A row put
// in the middle would shift every kind after it, along with its place in each array indexed by
// kind. The underlying type must stay int, because element_type.h declares the enum ahead with
// that type and the two declarations have to agree.
enum class ElementType : int { QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_NAME) };
#undef QUILLO_ELEMENT_KIND_NAME

/// Every kind in order, with its name.
inline constexpr std::pair<std::string_view, ElementType> kElementTypes[] = {
#define QUILLO_ELEMENT_KIND_ROW(name, ...) {#name, ElementType::name},
    QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_ROW)
#undef QUILLO_ELEMENT_KIND_ROW
};

// One more than the highest kind, since the values start at zero and have no gaps. An ElementType
// made from a number is a valid index into the tables only from zero up to, but not including,
// this count. ElementCreator makes room for the same number of pools.
inline constexpr std::size_t kElementTypeCount = std::size(kElementTypes);

/// The cell code of each kind, by ElementType; empty for a kind that no code makes.
inline constexpr std::string_view kElementCodes[] = {
#define QUILLO_ELEMENT_KIND_CODE(name, code, ...) code,
    QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_CODE)
#undef QUILLO_ELEMENT_KIND_CODE
};

// The type must be one of the listed kinds, as the index is not checked. JELLY gives "j", while
// FIREFLY gives an empty view, so a caller has to be ready for a kind without a code. The view
// points at a string literal and stays valid for the whole run of the program.
constexpr std::string_view cellCode(ElementType type) {
    return kElementCodes[static_cast<std::size_t>(type)];
}

// Snapshots and goals leave the kind value-initialised for none.
static_assert(ElementType{} == ElementType::NONE);

// The lambda is called on the spot during compilation, so a clash between codes is a build error
// and costs nothing at run time. Whole codes are compared, with case: "K" and "KF" may both exist,
// and so may "o" and "O".
static_assert(
    [] {
        for (std::size_t kind = 0; kind < kElementTypeCount; ++kind) {
            // Stopping below kind meets each pair once and keeps a kind from being compared with
            // itself, which would always count as a clash.
            for (std::size_t other = 0; other < kind; ++other) {
                // Empty codes are passed over because several kinds, such as NONE, BOOK and
                // SAFEBOX_RING, share the empty code.
                if (!kElementCodes[kind].empty() && kElementCodes[kind] == kElementCodes[other]) return false;
            }
        }
        return true;
    }(),
    "two kinds declare the same cell code");

}  // namespace quillo
