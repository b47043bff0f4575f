#include "board/elements/element_classes.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "board/elements/blockers/element_cage.h"
#include "board/elements/blockers/element_color_flower.h"
#include "board/elements/blockers/element_ice.h"
#include "board/elements/blockers/element_surprise_box.h"
#include "board/elements/blockers/plain_blockers.h"
#include "board/elements/containers/dispensers.h"
#include "board/elements/containers/quillo_element_bookshelf.h"
#include "board/elements/containers/quillo_element_safe_box.h"
#include "board/elements/cycles/element_spider.h"
#include "board/elements/cycles/element_torch.h"
#include "board/elements/cycles/recharging_elements.h"
#include "board/elements/pieces/element_bee.h"
#include "board/elements/pieces/element_booster.h"
#include "board/elements/pieces/element_charging_crystal.h"
#include "board/elements/pieces/element_color_changing.h"
#include "board/elements/pieces/simple_pieces.h"
#include "board/elements/spreaders/element_bubble.h"
#include "board/elements/spreaders/element_bubble_sponge.h"
#include "board/elements/spreaders/element_spreadable.h"
#include "board/elements/substates/element_calendar.h"
#include "board/elements/substates/element_spreading_grass.h"
#include "board/elements/substates/floor_tiles.h"
#include "board/elements/travellers/climbers.h"
#include "board/elements/travellers/sinkers.h"

namespace quillo {

namespace {

using Maker = std::unique_ptr<ElementAbstract> (*)(Board&);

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
    constexpr ElementClass kAll[] = {
#define QUILLO_ELEMENT_KIND_CLASS(name, code, view, ...) {name, make<__VA_ARGS__>()},
        QUILLO_ELEMENT_KINDS(QUILLO_ELEMENT_KIND_CLASS)
#undef QUILLO_ELEMENT_KIND_CLASS
    };
    constexpr auto kHasClass = [](const ElementClass& kind) { return kind.make != nullptr; };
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
    throw std::logic_error("no element class for " + std::string(toString(type)));
}

}  // namespace quillo
