/*
 * Turns the elements of a grid back into text, one descriptor for each position. Assemble walks
 * the registered elements and appends to the text of each one's cell what
 * AssembleElementDescriptor gives. That method finds the kind in a table of codes, whose optional
 * function adds a colour, a charge or, by calling the method again, the element held inside.
 */
#include "board/level/grid_layout_assembler.h"

#include "board/elements/blockers/element_color_flower.h"
#include "board/grid.h"

namespace quillo {

namespace {

// Uses asColorable without a check, so the table may name this function only for kinds that have a
// colour. The same holds for formatCharge and formatProtegee with their own interfaces.
std::string formatColor(IElement& element) {
    return std::to_string(static_cast<int>(element.asColorable()->Color()));
}

std::string formatCharge(IElement& element) {
    return std::to_string(element.asResistible()->GetCharge());
}

// The recursion writes the held element after its holder: a cage round a SIMPLE piece of colour 1
// gives "p.1", and an empty cage gives "p".
std::string formatProtegee(IElement& element) {
    return GridLayoutAssembler::AssembleElementDescriptor(element.asCageable()->getProtegee());
}

// The cast is unchecked and relies on the table naming this function for COLOR_FLOWER alone.
// Petals of colours 1 and 6 give "16".
std::string getColorFlower(IElement& element) {
    std::string petals;
    for (const ElementColor color : static_cast<ElementColorFlower&>(element).ColorPetals())
        petals += std::to_string(static_cast<int>(color));
    return petals;
}

struct Writer {
    ElementType type;
    const char* code;
    std::string (*argument)(IElement&) = nullptr;
};

using enum ElementType;

// The first row of a kind is the one used, so a second row for the same kind would have no effect.
constexpr Writer elementTypeAssembles[] = {
    {SIMPLE, ".", formatColor},
    {BOOSTER_STRIPE_VERTICAL, "^"},
    {BOOSTER_STRIPE_HORIZONTAL, ">"},
    {BOOSTER_DIAGONALS, "@"},
    {BOOSTER_SQUARE, "o"},
    {JELLY, "j"},
    {BOOSTER_SUPER_COLOR, "r"},
    {BLOCKER_COCOS, "c"},
    {BLOCKER_BUSH, "b", formatCharge},
    {BLOCKER_STONE, "n", formatCharge},
    {SINKER_TURTLE, "t"},
    {SINKER_SNAIL, "s"},
    {CAGE, "p", formatProtegee},
    {STEELCAGE, "l"},
    {BLOCKER_STONE_HEAD, "u"},
    {BLOCKER_DJEMBE_DRUM, "d"},
    {BLOCKER_CHARGING_FLOWER, "g", formatCharge},
    {BEE, "a"},
    {BEE_HONEY, "h"},
    {COLOR_FLOWER, "f", getColorFlower},
    {CLAM, "m", formatCharge},
    {CLAM_PEARL, "e"},
    {COLOR_CHANGING, "i", formatColor},
    {CHARGING_CRYSTAL, "O", formatCharge},
    {ICE, "y", formatProtegee},
    {ICE_GENERATOR, "z"},
};

}  // namespace

std::string GridLayoutAssembler::AssembleElementDescriptor(IElement* element) {
    if (!element) return "";
    for (const Writer& writer : elementTypeAssembles) {
        if (writer.type == element->Type()) return writer.code + (writer.argument ? writer.argument(*element) : "");
    }
    return "";
}

std::vector<std::string> GridLayoutAssembler::Assemble() const {
    // Positions outside the active cells keep this "_". Active ones are cleared next, so one that
    // holds nothing writable ends up as an empty text.
    std::vector<std::string> layout(static_cast<std::size_t>(grid.RowCount()) * grid.ColumnCount(), "_");
    const auto descriptorOf = [&](CellRC rc) -> std::string& {
        // With 9 columns, row 2 and column 3 give 3 + 9 * 2 = 21.
        return layout[rc.column + grid.ColumnCount() * rc.row];
    };
    for (const CellRC rc : grid.ActiveCells()) descriptorOf(rc).clear();
    for (IElement* element : grid.RegisteredElements()) {
        // The check comes first because the index is computed from the element's position, which
        // must lie in the layout. Elements that share a cell are joined in the order in which the
        // grid lists them, with no separator.
        if (grid.cellExists(element->RC())) descriptorOf(element->RC()) += AssembleElementDescriptor(element);
    }
    return layout;
}

}  // namespace quillo
