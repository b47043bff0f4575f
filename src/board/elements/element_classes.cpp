/*
 * Builds, at compile time, a table that leads from an element kind to a function that makes its
 * class. The list QUILLO_ELEMENT_KINDS supplies the rows, make turns a class into its function,
 * and kinds without a class are filtered out, so elementClasses and makeElement need no test for
 * null. The class headers are included because make needs complete types.
 */
#include "board/elements/element_classes.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "board/elements/blockers/element_blocker.h"
#include "board/elements/blockers/element_charging_crystal.h"
#include "board/elements/blockers/element_color_flower.h"
#include "board/elements/blockers/element_recharging_abstract.h"
#include "board/elements/blockers/element_surprise_box.h"
#include "board/elements/blockers/element_torch.h"
#include "board/elements/containers/element_dispenser_abstract.h"
#include "board/elements/containers/quillo_element_bookshelf.h"
#include "board/elements/containers/quillo_element_safe_box.h"
#include "board/elements/covers/element_cage_abstract.h"
#include "board/elements/covers/element_ice.h"
#include "board/elements/creatures/element_bee.h"
#include "board/elements/creatures/element_color_changing.h"
#include "board/elements/creatures/element_kakapo.h"
#include "board/elements/creatures/element_sinker_abstract.h"
#include "board/elements/creatures/element_spider.h"
#include "board/elements/floors/element_calendar.h"
#include "board/elements/floors/element_jelly.h"
#include "board/elements/floors/element_spreading_grass.h"
#include "board/elements/pieces/element_booster.h"
#include "board/elements/pieces/element_simple.h"
#include "board/elements/spreaders/element_bubble.h"
#include "board/elements/spreaders/element_bubble_sponge.h"
#include "board/elements/spreaders/element_spreadable_abstract.h"

namespace quillo {

namespace {

using Maker = std::unique_ptr<ElementAbstract> (*)(Board&);

// A lambda without captures turns into a plain function pointer, so the result can stand in a
// constexpr table. NoElementClass is only declared; the constexpr branch keeps make_unique from
// being instantiated for it.
template <typename Element>
constexpr Maker make() {
    if constexpr (std::is_same_v<Element, NoElementClass>) {
        return nullptr;
    } else {
        return [](Board& board) -> std::unique_ptr<ElementAbstract> { return std::make_unique<Element>(board); };
    }
}

using enum ElementType;

constexpr auto kElementClasses = [] {
    // __VA_ARGS__ takes the rest of a row, so a class with commas between its template arguments
    // arrives whole.
    constexpr ElementClass kAll[] = {
#define QUILLO_ELEMENT_KIND_CLASS(name, code, view, ...) {name, make<__VA_ARGS__>()},
        QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_CLASS)
#undef QUILLO_ELEMENT_KIND_CLASS
    };
    constexpr auto kHasClass = [](const ElementClass& kind) { return kind.make != nullptr; };
    // Counted with the same test that copy_if uses, so the copies fill the array exactly: of three
    // kinds with one lacking a class, two rows remain, in list order.
    std::array<ElementClass, std::ranges::count_if(kAll, kHasClass)> classes{};
    std::ranges::copy_if(kAll, classes.begin(), kHasClass);
    return classes;
}();

}  // namespace

std::span<const ElementClass> elementClasses() {
    return kElementClasses;
}

std::unique_ptr<ElementAbstract> makeElement(Board& board, ElementType type) {
    for (const ElementClass& elementClass : kElementClasses) {
        if (elementClass.type == type) return elementClass.make(board);
    }
    // Reached for a kind whose row was filtered out.
    throw std::logic_error("no element class for " + std::string(toString(type)));
}

}  // namespace quillo
