#pragma once

#include "board/elements/element_matchable_abstract.h"
#include "board/elements/element_resistible_abstract.h"

namespace quillo {

/// A book on a shelf. It never stands in a cell.
class QuilloElementBook final : public ElementColorableAbstract {
public:
    explicit QuilloElementBook(Board& owner) : ElementColorableAbstract(owner, ElementType::BOOK) {}

    GoalDescriptor goalDescriptor() const override { return {Type()}; }

private:
    bool canClear() const override { return false; }
};

/// Gives up a book to a match of that book's colour beside it, or to any booster, and goes with its last book.
class QuilloElementBookshelf final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_BOOKS = std::tuple_size_v<ShelfBooks>;

    explicit QuilloElementBookshelf(Board& owner)
        : ElementResistibleAbstract(owner, ElementType::BOOKSHELF, MAX_BOOKS) {}

    ElementSize Size() const override { return {2, 1}; }
    /// The number of books on it.
    int GetCharge() const override;
    ElementData toElementData() const override;
    void OnRemoveComplete() override;

    /// Fills a slot; null empties it.
    void PushBook(IElement* book, int index);

private:
    bool onHit(const HitSender& sender) override;
    /// Takes out the first book of the colour, or of any for NONE.
    IElement* PopBook(ElementColor color);

    std::array<IElement*, MAX_BOOKS> booksArray{};
};

}  // namespace quillo
