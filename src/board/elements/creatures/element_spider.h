#pragma once

#include "board/elements/element_resistible_abstract.h"

namespace quillo {

class ElementSpiderPlank;

/// Hops from plank to plank, out of reach. Once its plank breaks it stands on the board, and one hit collects it.
class ElementSpider final : public ElementResistibleAbstract {
public:
    explicit ElementSpider(Board& owner) : ElementResistibleAbstract(owner, ElementType::SPIDER, 0) {}

    void OnRemoveComplete() override;
    /// Hops to a free plank beside its own, if the one it picks is no weaker.
    void TryToMove();

private:
    friend class ElementSpiderPlank;

    ElementSpiderPlank* plank = nullptr;
};

/// A blocker that may carry a spider.
class ElementSpiderPlank final : public ElementResistibleAbstract {
public:
    static constexpr int MAX_CHARGE = 2;

    explicit ElementSpiderPlank(Board& owner)
        : ElementResistibleAbstract(owner, ElementType::SPIDER_PLANK, MAX_CHARGE) {}

    ElementData toElementData() const override;
    void OnRemoveComplete() override;

    ElementSpider* GetSpider() const { return spider; }
    /// Takes a spider that stands nowhere else, if it has none.
    void SetSpider(ElementSpider& newSpider);
    /// Lets go of its spider and gives it, or null.
    ElementSpider* releaseSpider();

private:
    void resist(IElement* activator) override;

    ElementSpider* spider = nullptr;
};

}  // namespace quillo
