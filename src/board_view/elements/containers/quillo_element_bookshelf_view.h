#pragma once

#include <vector>

#include "board_view/elements/element_special_view.h"

namespace quillo {

class QuilloElementBookView;

/// A shelf, two cells wide, that holds the views of up to five books.
class QuilloElementBookshelfView final : public ElementSpecialView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    void giveBook(const GivenUnit& given);

    std::vector<engine::Handle<engine::Node>> bookHolders;
    engine::TemplateRef psDestroy;
    std::vector<engine::Handle<QuilloElementBookView>> bookList;
};

}  // namespace quillo
