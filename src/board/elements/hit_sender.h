#pragma once

#include <concepts>
#include <cstddef>

#include "board/elements/element_interfaces.h"

namespace quillo {

struct ElementMatches;

/// Who struck an element: a match, a booster, an element cleared above it, or nobody.
struct HitSender {
    HitSender() = default;
    HitSender(std::nullptr_t) {}
    HitSender(const ElementMatches& match) : matches(&match) {}
    HitSender(IBoostable* sender) : element(sender ? sender->asElement() : nullptr), booster(sender) {}
    template <std::derived_from<IElement> Element>
    HitSender(Element* sender) : element(sender), booster(sender ? sender->asBoostable() : nullptr) {}

    IElement* element = nullptr;
    IBoostable* booster = nullptr;  ///< Set together with `element` for a booster piece.
    const ElementMatches* matches = nullptr;
};

}  // namespace quillo
