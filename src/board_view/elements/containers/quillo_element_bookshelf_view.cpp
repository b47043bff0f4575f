/*
 * Fills a shelf with book views and sends them off as the board gives them away. A change that
 * carries a given unit starts that book's exit, into a goal if one takes it. The shelf itself
 * breaks a second after it is told to.
 */
#include "board_view/elements/containers/quillo_element_bookshelf_view.h"

#include <utility>

#include "board_view/elements/containers/quillo_element_book_view.h"
#include "board_view/grid_view.h"
#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr float kLastBookSeconds = 1;

}  // namespace

void QuilloElementBookshelfView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("bookHolders", bookHolders);
    fields.field("psDestroy", psDestroy);
}

void QuilloElementBookshelfView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    // Clears the books of an earlier use; bookList is already empty while they are deleted.
    for (QuilloElementBookView* left : std::exchange(bookList, {})) gridView->DeleteElement(left);
    const auto* books = std::get_if<ShelfBooks>(&data.custom);
    // Book i goes into holder i. An empty slot leaves its holder bare, and books beyond the last
    // holder get no view.
    for (std::size_t i = 0; books && i < books->size() && i < bookHolders.size(); ++i) {
        const auto& book = (*books)[i];
        if (!book) continue;
        if (auto* view = dynamic_cast<QuilloElementBookView*>(gridView->CreateElement(*book, *bookHolders[i])))
            bookList.emplace_back(view);
    }
}

void QuilloElementBookshelfView::onChanged(const ElementData& data) {
    // Must run before the check below: giving the last book empties the list, which holds back the
    // report of the change.
    if (const auto* given = std::get_if<GivenUnit>(&data.custom)) giveBook(*given);
    // A shelf that has given its last book is reported when it breaks.
    if (!bookList.empty()) ElementSpecialView::onChanged(data);
}

void QuilloElementBookshelfView::startDestroying() {
    // A book that fades out needs 0.95 seconds, so one that sets off at the same moment is gone
    // before the shelf breaks.
    schedule(kLastBookSeconds, [this] {
        playBurst(psDestroy);
        ElementSpecialView::startDestroying();
    });
}

void QuilloElementBookshelfView::giveBook(const GivenUnit& given) {
    auto* book = dynamic_cast<QuilloElementBookView*>(gridView->GetElementView(given.element.token));
    // If the unit is not a book of this shelf, no exit starts here, so its action is completed at
    // once.
    if (std::erase(bookList, book) == 0) {
        gridView->SetElementActionComplete(given.element.token);
    } else if (!given.goal || !gridView->ThrowElementIntoGoal(*book, *given.goal)) {
        book->StartRemoving();
    }
}

}  // namespace quillo
