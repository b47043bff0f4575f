/*
 * Holds books in fixed slots, where null is an empty slot, and derives the charge from how many
 * are filled. A hit picks a colour, takes one matching book out, passes it to giveUnit() and
 * reports the change; the hit that empties the shelf also clears it.
 */
#include "board/elements/containers/quillo_element_bookshelf.h"

#include <algorithm>
#include <utility>

#include "board/board.h"
#include "board/elements/containers/given_unit.h"

namespace quillo {

int QuilloElementBookshelf::GetCharge() const {
    return MAX_BOOKS - static_cast<int>(std::ranges::count(booksArray, nullptr));
}

ElementData QuilloElementBookshelf::toElementData() const {
    ShelfBooks books;
    for (std::size_t slot = 0; slot < books.size(); ++slot) {
        if (booksArray[slot]) books[slot] = booksArray[slot]->toElementData();
    }
    ElementData data = ElementResistibleAbstract::toElementData();
    data.custom = books;
    return data;
}

void QuilloElementBookshelf::OnRemoveComplete() {
    ElementResistibleAbstract::OnRemoveComplete();
    for (int slot = 0; slot < MAX_BOOKS; ++slot) PushBook(nullptr, slot);
}

void QuilloElementBookshelf::PushBook(IElement* book, int index) {
    // The slot's former book is deleted from the grid, and an index outside the slots is clamped
    // to the nearest one.
    board.grid.DeleteElement(std::exchange(booksArray[std::clamp(index, 0, MAX_BOOKS - 1)], book));
    board.grid.AddElement(book);
}

IElement* QuilloElementBookshelf::PopBook(ElementColor color) {
    for (IElement*& book : booksArray) {
        if (book && (color == ElementColor::NONE || colorOf(book) == color)) return std::exchange(book, nullptr);
    }
    return nullptr;
}

bool QuilloElementBookshelf::onHit(const HitSender& sender) {
    // Unset means that no book may go, while NONE lets any book go.
    std::optional<ElementColor> color;
    if (sender.booster) {
        color = ElementColor::NONE;
    } else if (sender.matches && sender.matches->Success()) {
        color = colorOf(sender.matches->front());
    }
    IElement* book = color ? PopBook(*color) : nullptr;
    if (!book) return false;

    ElementData change = toElementData();
    // Replaces the list of remaining books that toElementData() put there.
    change.custom = giveUnit(board, *book, "Bookshelf-Hits-Book");
    board.view->onElementChanged(change);
    if (GetCharge() == 0) clear(true);
    return true;
}

}  // namespace quillo
