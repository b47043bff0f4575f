/*
 * Turns the text that describes a board cell into the actions that fill it. Each table row joins a
 * text pattern to a function; findCellCodes runs the patterns over the text and gives back, for
 * each hit, the function, the matched text and the element type. Such a function either makes an
 * element and returns it unplaced, or changes the grid itself and returns null. The tutorial marks
 * and the spider plank look at what already stands in the cell, so they must run after that
 * element has been placed.
 */
#include "board/level/cell_codes.h"

#include <re2/re2.h>

#include <algorithm>
#include <optional>

#include "board/board.h"
#include "board/elements/blockers/element_recharging_abstract.h"
#include "board/elements/blockers/element_torch.h"
#include "board/elements/containers/quillo_element_bookshelf.h"
#include "board/elements/creatures/element_spider.h"
#include "board/level/pattern_table.h"
#include "board/mechanics/mechanics.h"

namespace quillo {

namespace {

using enum ElementType;

/// The digit of a code, or 0.
int parseNumber(std::string_view text) {
    // Reads a single digit, the first: "12" gives 1. A missing digit and a written 0 cannot be
    // told apart by the caller.
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string_view::npos ? 0 : text[digit] - '0';
}

// What most codes do: take an element from the factory or from its mechanic, perhaps with the digit as charge or
// colour.

template <ElementType Kind>
IElement* plain(const CodeUse& use) {
    return use.board.creator.getElementInstance(Kind);
}

template <ElementType Kind>
IElement* charged(const CodeUse& use) {
    return use.board.creator.createResistibleElement(Kind, parseNumber(use.text));
}

template <auto Mechanic>
IElement* listed(const CodeUse& use) {
    // The template argument is a pointer to a member of Mechanics. The dereference binds before
    // the member access, so this picks that mechanic out of the board's mechanics, and one body
    // serves them all.
    return (*use.board.mechanics.*Mechanic).createElement();
}

template <auto Mechanic>
IElement* listedCharged(const CodeUse& use) {
    return (*use.board.mechanics.*Mechanic).createElement(parseNumber(use.text));
}

template <auto Mechanic>
IElement* listedColored(const CodeUse& use) {
    return (*use.board.mechanics.*Mechanic).createElement(parseColor(use.text));
}

template <TutorialType Mark>
IElement* setTutorialMark(const CodeUse& use) {
    // The mark goes on the element that is in the cell at this moment; in an empty cell it has no
    // effect.
    if (IElement* element = use.board.grid.getTopElement(use.rc)) element->setTutorialType(Mark);
    return nullptr;
}

IElement* dropCell(const CodeUse& use) {
    use.board.grid.dropCell(use.rc);
    return nullptr;
}

IElement* setSimpleElement(const CodeUse& use) {
    return use.board.creator.createSimpleElement(parseColor(use.text));
}

IElement* setIceGenerator(const CodeUse& use) {
    return use.board.mechanics->ice.createIceGenerator();
}

IElement* setNest(const CodeUse& use) {
    return use.board.mechanics->eggNest.CreateNest(parseNumber(use.text));
}

IElement* SetKakapo(const CodeUse& use) {
    // A digit beyond TEAL falls back to MAGENTA, so the cast value is compared before it is used.
    const auto color = static_cast<KakapoColor>(parseNumber(use.text));
    return use.board.mechanics->kakapoFeather.CreateKakapo(color <= KakapoColor::TEAL ? color : KakapoColor::MAGENTA);
}

IElement* SetTorch(const CodeUse& use) {
    // No digit counts as 0 and gives an unlit torch; 1 to 9 all give the same lit charge.
    return use.board.mechanics->torch.createElement(parseNumber(use.text) == 0 ? ElementTorch::NO_LIGHT_CHARGE
                                                                               : ElementTorch::LIT_CHARGE);
}

/// The plank takes up a spider that is in its cell, caged or not.
IElement* SetSpiderPlank(const CodeUse& use) {
    ElementSpiderPlank* plank = use.board.mechanics->spider.CreateSpiderPlank(parseNumber(use.text));
    IElement* top = use.board.grid.getTopElement(use.rc);
    IElementCageable* cage = top ? top->asCageable() : nullptr;
    // In an empty cell, or one with something else in it, the cast gives null and the plank stays
    // without a spider.
    if (auto* spider = dynamic_cast<ElementSpider*>(cage ? cage->getProtegee() : top)) {
        // The cage lets go before the plank takes over, so that the spider does not have two
        // keepers. A free spider leaves its cell through RemoveElement, which clears the place for
        // the plank.
        if (cage) cage->setProtegee(nullptr);
        use.board.grid.RemoveElement(spider);
        plank->SetSpider(*spider);
    }
    return plank;
}

/// The letter after "PAPLL": A to D are the colours; R, or a comma, leaves the colour to chance.
std::optional<LanternColor> ParsePaperLanternLampColor(std::string_view text) {
    // The letter is there because the row's pattern demands one of R, comma or A to D after the
    // code. "B" gives 1, "R" gives 17 and a comma gives -21, which is why both ends of the range
    // are tested.
    const int color = text[std::string_view("PAPLL").size()] - 'A';
    if (color < 0 || color >= ElementPaperLanternLamp::ColorsMax) return std::nullopt;
    return static_cast<LanternColor>(color);
}

IElement* SetPaperLanternLamp(const CodeUse& use) {
    // The charge is the digit after the colour letter: "PAPLLB2" makes a lamp with charge 2 and
    // colour 1.
    auto* lamp = static_cast<ElementPaperLanternLamp*>(listedCharged<&Mechanics::paperLanternLamp>(use));
    if (const auto color = ParsePaperLanternLampColor(use.text)) lamp->SetColor(*color);
    return lamp;
}

/// A digit for each slot: 0 leaves it empty, 1 to 6 are colours, 9 is a random one.
IElement* SetBookshelf(const CodeUse& use) {
    auto* shelf = static_cast<QuilloElementBookshelf*>(plain<BOOKSHELF>(use));
    int slot = 0;
    for (const char digit : use.text) {
        // Letters of the code and digits outside the set are passed over without using up a slot.
        // For the digits 10469, slot 0 gets colour 1, slot 1 stays empty, slots 2 and 3 get
        // colours 4 and 6, and slot 4 a random one.
        if (std::string_view("01234569").find(digit) == std::string_view::npos) continue;
        shelf->PushBook(digit == '0' ? nullptr : use.board.creator.createColoredElement(BOOK, parseColor({&digit, 1})),
                        slot++);
    }
    return shelf;
}

// One row of the table below. The order of the fields matters: short rows give kind and cast by
// position, and the named initialisers must follow the order of declaration.
struct CellCode {
    /// Whose declared code the row reads; NONE for a mark that makes no element.
    ElementType kind = NONE;
    IElement* (*cast)(const CodeUse&);
    /// A paired code is looked for twice: without a digit after it, then with one.
    bool isPaired = false;
    /// What the pattern asks for after the declared code.
    std::string_view after = "";
    /// The whole pattern of a mark.
    std::string_view mark = "";

    // The declared code is quoted, so its characters are matched literally, while `after` and
    // `mark` are regular expressions and go in as written. A mark ignores `after`.
    std::string pattern() const {
        return kind == NONE ? std::string(mark) : RE2::QuoteMeta(cellCode(kind)).append(after);
    }
};

// The codes themselves are those of the declarations in element_kinds.h; a row says what the code does, and when.
constexpr CellCode cellCastByDescriptorPatternMap[] = {
    {.cast = dropCell, .mark = "_"},
    {.kind = SIMPLE, .cast = setSimpleElement, .after = R"(\d?)"},
    {BOOSTER_STRIPE_VERTICAL, plain<BOOSTER_STRIPE_VERTICAL>},
    {BOOSTER_STRIPE_HORIZONTAL, plain<BOOSTER_STRIPE_HORIZONTAL>},
    {BOOSTER_DIAGONALS, plain<BOOSTER_DIAGONALS>},
    {BOOSTER_SQUARE, plain<BOOSTER_SQUARE>},
    {BOOSTER_FLYER, plain<BOOSTER_FLYER>},
    {.kind = JELLY, .cast = charged<JELLY>, .after = R"(\d?)"},
    {BOOSTER_SUPER_COLOR, plain<BOOSTER_SUPER_COLOR>},
    {BLOCKER_COCOS, plain<BLOCKER_COCOS>},
    {.kind = BLOCKER_BUSH, .cast = charged<BLOCKER_BUSH>, .isPaired = true},
    {.kind = BLOCKER_STONE, .cast = charged<BLOCKER_STONE>, .isPaired = true},
    {SINKER_TURTLE, listed<&Mechanics::sinkerTurtle>},
    {SINKER_SNAIL, listed<&Mechanics::sinkerSnail>},
    {CAGE, plain<CAGE>},
    {STEELCAGE, plain<STEELCAGE>},
    {BLOCKER_STONE_HEAD, plain<BLOCKER_STONE_HEAD>},
    {BLOCKER_DJEMBE_DRUM, plain<BLOCKER_DJEMBE_DRUM>},
    {.kind = BLOCKER_CHARGING_FLOWER, .cast = listedCharged<&Mechanics::chargingFlower>, .isPaired = true},
    {BEE, listed<&Mechanics::beeHoney>},
    {BEE_HONEY, plain<BEE_HONEY>},
    {COLOR_FLOWER, plain<COLOR_FLOWER>},
    {.kind = CLAM, .cast = listedCharged<&Mechanics::clamPearl>, .isPaired = true},
    {CLAM_PEARL, plain<CLAM_PEARL>},
    {.kind = COLOR_CHANGING, .cast = listedColored<&Mechanics::colorChanging>, .isPaired = true},
    {.kind = CHARGING_CRYSTAL, .cast = listedColored<&Mechanics::chargingCrystal>, .isPaired = true},
    {SURPRISE_BOX, listed<&Mechanics::surpriseBox>},
    {.cast = setTutorialMark<TutorialType::HIGHLIGHT>, .mark = "TH"},
    {.cast = setTutorialMark<TutorialType::SWIPE>, .mark = "TS"},
    {ICE, listed<&Mechanics::ice>},
    {ICE_GENERATOR, setIceGenerator},
    {.kind = EGG_NEST, .cast = setNest, .isPaired = true},
    {EGG, listed<&Mechanics::eggNest>},
    {.kind = CHEST, .cast = charged<CHEST>, .isPaired = true},
    {.kind = KAKAPO, .cast = SetKakapo, .after = R"(([^(\dF)]|$))"},
    {.kind = KAKAPO, .cast = SetKakapo, .after = R"(\d)"},
    {.kind = KAKAPO_FEATHER, .cast = listedColored<&Mechanics::kakapoFeather>, .isPaired = true},
    {.kind = TORCH, .cast = SetTorch, .isPaired = true},
    {CALENDAR, listed<&Mechanics::calendar>},
    {BUBBLE_SPONGE, plain<BUBBLE_SPONGE>},
    {BUBBLE, plain<BUBBLE>},
    {.kind = GEYSER, .cast = listed<&Mechanics::geyser>, .isPaired = true},
    {SPIDER, listed<&Mechanics::spider>},
    {.kind = SPIDER_PLANK, .cast = SetSpiderPlank, .isPaired = true},
    {SPREADING_GRASS, listed<&Mechanics::spreadingGrass>},
    {.kind = JELLY_CHAIN, .cast = charged<JELLY_CHAIN>, .isPaired = true},
    {FRUIT_PLATE, plain<FRUIT_PLATE>},
    {.kind = STONE_ROCK, .cast = charged<STONE_ROCK>, .isPaired = true},
    {.kind = PAPER_LANTERN_LAMP, .cast = SetPaperLanternLamp, .isPaired = true, .after = R"([R,A-D])"},
    {.kind = BUTTERFLY, .cast = listedColored<&Mechanics::butterfly>, .isPaired = true},
    {FIREFLY_JAR, listed<&Mechanics::fireflyJar>},
    {STEEL_PLATE, plain<STEEL_PLATE>},
    {.kind = BOOKSHELF, .cast = SetBookshelf, .after = R"(\d{5})"},
    {SAFEBOX, plain<SAFEBOX>},
};

/// Every pattern, with the code that each belongs to.
struct CodePatterns {
    CodePatterns() {
        for (const CellCode& code : cellCastByDescriptorPatternMap) {
            // The first form needs a non-digit or the end of the text after the code, the second a
            // digit. No single occurrence fits both, yet a cell that holds the code in both ways
            // yields a hit for each.
            if (code.isPaired) add(code, R"((\D|$))");
            add(code, code.isPaired ? R"(\d)" : "");
        }
    }

    void add(const CellCode& code, const char* suffix) {
        patterns.push_back(code.pattern() + suffix);
        // The address stays valid because the rows live in a constant table at namespace scope; a
        // copy of the row would not do here.
        codes.push_back(&code);
    }

    // Runs parallel to `codes`, so both must grow together. An index is not a row number: the
    // bush, the first paired row, takes patterns 10 and 11, and the stone after it 12 and 13.
    std::vector<std::string> patterns;
    std::vector<const CellCode*> codes;
};

}  // namespace

ElementColor parseColor(std::string_view text) {
    // A digit above the last colour gives NONE, the value with which the bookshelf asks for a
    // random book.
    const int number = parseNumber(text);
    return number <= ElementCreator::ELEMENT_COLORS_MAX ? static_cast<ElementColor>(number) : ElementColor::NONE;
}

std::vector<FoundCode> findCellCodes(std::string_view cellDescriptors) {
    // Both are built on the first call and kept for later ones. `all` must come first, since the
    // table is made from its patterns and the indexes that it reports are looked up in
    // `all.codes`.
    static const CodePatterns all;
    static const PatternTable table(all.patterns, true);

    std::vector<FoundCode> found;
    for (const int index : table.search(cellDescriptors))
        found.push_back({all.codes[index]->cast, table.firstMatch(index, cellDescriptors), all.codes[index]->kind});
    return found;
}

}  // namespace quillo
