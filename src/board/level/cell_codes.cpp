#include "board/level/cell_codes.h"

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
    const auto color = static_cast<KakapoColor>(parseNumber(use.text));
    return use.board.mechanics->kakapoFeather.CreateKakapo(color <= KakapoColor::TEAL ? color : KakapoColor::MAGENTA);
}

IElement* SetTorch(const CodeUse& use) {
    return use.board.mechanics->torch.createElement(parseNumber(use.text) == 0 ? ElementTorch::NO_LIGHT_CHARGE
                                                                               : ElementTorch::LIT_CHARGE);
}

/// The plank takes up a spider that is in its cell, caged or not.
IElement* SetSpiderPlank(const CodeUse& use) {
    ElementSpiderPlank* plank = use.board.mechanics->spider.CreateSpiderPlank(parseNumber(use.text));
    IElement* top = use.board.grid.getTopElement(use.rc);
    IElementCageable* cage = top ? top->asCageable() : nullptr;
    if (auto* spider = dynamic_cast<ElementSpider*>(cage ? cage->getProtegee() : top)) {
        if (cage) cage->setProtegee(nullptr);
        use.board.grid.RemoveElement(spider);
        plank->SetSpider(*spider);
    }
    return plank;
}

/// The letter after "PAPLL": A to D are the colours; R, or a comma, leaves the colour to chance.
std::optional<LanternColor> ParsePaperLanternLampColor(std::string_view text) {
    const int color = text[std::string_view("PAPLL").size()] - 'A';
    if (color < 0 || color >= ElementPaperLanternLamp::ColorsMax) return std::nullopt;
    return static_cast<LanternColor>(color);
}

IElement* SetPaperLanternLamp(const CodeUse& use) {
    auto* lamp = static_cast<ElementPaperLanternLamp*>(listedCharged<&Mechanics::paperLanternLamp>(use));
    if (const auto color = ParsePaperLanternLampColor(use.text)) lamp->SetColor(*color);
    return lamp;
}

/// A digit for each slot: 0 leaves it empty, 1 to 6 are colours, 9 is a random one.
IElement* SetBookshelf(const CodeUse& use) {
    auto* shelf = static_cast<QuilloElementBookshelf*>(plain<BOOKSHELF>(use));
    int slot = 0;
    for (const char digit : use.text) {
        if (std::string_view("01234569").find(digit) == std::string_view::npos) continue;
        shelf->PushBook(digit == '0' ? nullptr : use.board.creator.createColoredElement(BOOK, parseColor({&digit, 1})),
                        slot++);
    }
    return shelf;
}

struct CellCode {
    std::string_view pattern;
    IElement* (*cast)(const CodeUse&);
    /// A paired code is looked for twice: without a digit after it, then with one.
    bool isPaired = false;
};

constexpr bool kPaired = true;

constexpr CellCode cellCastByDescriptorPatternMap[] = {
    {"_", dropCell},
    {R"([.]\d?)", setSimpleElement},
    {R"(\^)", plain<BOOSTER_STRIPE_VERTICAL>},
    {">", plain<BOOSTER_STRIPE_HORIZONTAL>},
    {"@", plain<BOOSTER_DIAGONALS>},
    {"o", plain<BOOSTER_SQUARE>},
    {"RSHP", plain<BOOSTER_FLYER>},
    {R"(j\d?)", charged<JELLY>},
    {"r", plain<BOOSTER_SUPER_COLOR>},
    {"c", plain<BLOCKER_COCOS>},
    {"b", charged<BLOCKER_BUSH>, kPaired},
    {"n", charged<BLOCKER_STONE>, kPaired},
    {"t", listed<&Mechanics::sinkerTurtle>},
    {"s", listed<&Mechanics::sinkerSnail>},
    {"p", plain<CAGE>},
    {"l", plain<STEELCAGE>},
    {"u", plain<BLOCKER_STONE_HEAD>},
    {"d", plain<BLOCKER_DJEMBE_DRUM>},
    {"g", listedCharged<&Mechanics::chargingFlower>, kPaired},
    {"a", listed<&Mechanics::beeHoney>},
    {"h", plain<BEE_HONEY>},
    {"f", plain<COLOR_FLOWER>},
    {"m", listedCharged<&Mechanics::clamPearl>, kPaired},
    {"e", plain<CLAM_PEARL>},
    {"i", listedColored<&Mechanics::colorChanging>, kPaired},
    {"O", listedColored<&Mechanics::chargingCrystal>, kPaired},
    {"w", listed<&Mechanics::surpriseBox>},
    {"TH", setTutorialMark<TutorialType::HIGHLIGHT>},
    {"TS", setTutorialMark<TutorialType::SWIPE>},
    {"y", listed<&Mechanics::ice>},
    {"z", setIceGenerator},
    {"q", setNest, kPaired},
    {"k", listed<&Mechanics::eggNest>},
    {"CH", charged<CHEST>, kPaired},
    {R"(K([^(\dF)]|$))", SetKakapo},
    {R"(K\d)", SetKakapo},
    {"KF", listedColored<&Mechanics::kakapoFeather>, kPaired},
    {"FL", SetTorch, kPaired},
    {"CA22", listed<&Mechanics::calendar>},
    {"BUBSPNG", plain<BUBBLE_SPONGE>},
    {"BUBBLE", plain<BUBBLE>},
    {"GSR", listed<&Mechanics::geyser>, kPaired},
    {"SPD", listed<&Mechanics::spider>},
    {"PLN", SetSpiderPlank, kPaired},
    {"SPRDJ", listed<&Mechanics::spreadingGrass>},
    {"JP", charged<JELLY_CHAIN>, kPaired},
    {"FRUPLA", plain<FRUIT_PLATE>},
    {"STNDBL", charged<STONE_ROCK>, kPaired},
    {"PAPLL[R,A-D]", SetPaperLanternLamp, kPaired},
    {"LEPERA", listedColored<&Mechanics::butterfly>, kPaired},
    {"FIFYJA", listed<&Mechanics::fireflyJar>},
    {"SELPLA", plain<STEEL_PLATE>},
    {R"(BUCSHF\d{5})", SetBookshelf},
    {"SPHBXS", plain<SAFEBOX>},
};

/// Every pattern, with the code that each belongs to.
struct CodePatterns {
    CodePatterns() {
        for (const CellCode& code : cellCastByDescriptorPatternMap) {
            if (code.isPaired) add(code, R"((\D|$))");
            add(code, code.isPaired ? R"(\d)" : "");
        }
    }

    void add(const CellCode& code, const char* suffix) {
        patterns.push_back(std::string(code.pattern) + suffix);
        codes.push_back(&code);
    }

    std::vector<std::string> patterns;
    std::vector<const CellCode*> codes;
};

}  // namespace

ElementColor parseColor(std::string_view text) {
    const int number = parseNumber(text);
    return number <= ElementCreator::ELEMENT_COLORS_MAX ? static_cast<ElementColor>(number) : ElementColor::NONE;
}

std::vector<FoundCode> findCellCodes(std::string_view cellDescriptors) {
    static const CodePatterns all;
    static const PatternTable table(all.patterns, true);

    std::vector<FoundCode> found;
    for (const int index : table.search(cellDescriptors))
        found.push_back({all.codes[index]->cast, table.firstMatch(index, cellDescriptors)});
    return found;
}

}  // namespace quillo
