#include "board/level/grid_populator.h"

#include "board/board.h"
#include "board/element_kinds.h"
#include "board/level/cell_codes.h"
#include "board/level/level_config.h"

namespace quillo {

namespace {
/// The finder sees one match of a group at a time, so breaking one may bare another among pieces already passed.
constexpr int kMaxValidationRounds = 4;
}  // namespace

bool GridPopulator::initGrid(int rows, int columns, std::span<const std::string> gridLayout) {
    const std::int64_t cellCount = std::int64_t{rows} * columns;
    if (std::ssize(gridLayout) < cellCount || !board.grid.init(rows, columns)) return false;
    board.creator.getElementPool(ElementType::SIMPLE).Reserve(cellCount);
    board.creator.getElementPool(ElementType::NONE).Reserve(cellCount);

    // In this order the holder of a large element comes after the rest of its footprint.
    for (int column = 0; column < columns; ++column) {
        for (int row = rows - 1; row >= 0; --row) {
            castCell({row, column}, gridLayout[LevelConfig::getLayoutCellIndex({row, column}, rows, columns)]);
        }
    }
    validateGrid();
    if (board.beanCounter) board.beanCounter->PushBeans(board.grid);
    return true;
}

void GridPopulator::castCell(CellRC rc, std::string_view cellDescriptors) {
    for (const FoundCode& code : findCellCodes(cellDescriptors)) {
        if (!board.grid.cellExists(rc)) return;
        IElement* element = code.cast({board, rc, code.text});
        if (!element) continue;
        if (element->asMatchable() && element->asColorable() && parseColor(code.text) == ElementColor::NONE) {
            randomPieces.push_back({element->token(), rc});
        }
        setCellElement(element, rc);
    }
}

void GridPopulator::setCellElement(IElement* newElement, CellRC rc) {
    Grid& grid = board.grid;
    const CellHolder holder{rc, newElement->LayerDefault()};
    const ElementSize size = newElement->Size();

    // A cage holds one cell only. Between a cage and a large element, the large one stays.
    if (IElement* present = grid.getElement(holder); present && size == ElementSize::One) {
        if (IElementCageable* cage = present->asCageable()) {
            grid.DeleteElement(cage->getProtegee());
            cage->setProtegee(newElement);
            return grid.AddElement(newElement);
        }
        if (IElementCageable* cage = newElement->asCageable()) {
            if (present->Size() != ElementSize::One) return grid.DeleteElement(newElement);
            grid.RemoveElement(present);
            cage->setProtegee(present);
        } else if (newElement->Type() == ElementType::BUBBLE && present->Type() == ElementType::SIMPLE) {
            return present->SetContainer(newElement);
        }
    }

    for (int row = rc.row; row < rc.row + size.height; ++row) {
        for (int column = rc.column - size.width + 1; column <= rc.column; ++column) {
            grid.DeleteElement(grid.getElement({row, column}, holder.layer));
        }
    }
    grid.setElement(newElement, holder);
}

void GridPopulator::validateGrid() {
    Grid& grid = board.grid;
    bool anyRedrawn = true;
    for (int round = 0; anyRedrawn && round < kMaxValidationRounds; ++round) {
        anyRedrawn = false;
        for (const auto& [token, rc] : randomPieces) {
            IElement* piece = grid.getElement(token);
            IElement* top = grid.getTopElement(rc);
            // A piece under a chain matches as if it stood there itself; under any other cover it never does.
            if (!piece || (top != piece && (!top->asMatchable() || top->asCageable()->getProtegee() != piece)))
                continue;
            if (!grid.HasMatches(piece, top)) continue;

            piece->setTutorialType(TutorialType::NONE);
            anyRedrawn |= grid.redrawUntilUnmatched(*piece, top);
        }
    }
    randomPieces.clear();
}

}  // namespace quillo
