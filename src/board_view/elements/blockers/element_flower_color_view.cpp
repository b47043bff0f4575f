/*
 * Shows which colours have been hit purely by the order of sibling nodes: the part moved last is
 * drawn over the others. No list of hit colours is kept, so the order of the nodes is the view's
 * only record of them.
 */
#include "board_view/elements/blockers/element_flower_color_view.h"

#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr float kScale = 1.1f;

}  // namespace

void ElementFlowerColorView::describe(engine::Fields& fields) {
    ElementSpecialView::describe(fields);
    fields.field("BackImage", BackImage);
    fields.field("RedPetal", RedPetal);
    fields.field("YellowPetal", YellowPetal);
    fields.field("OrangePetal", OrangePetal);
    fields.field("PurplePetal", PurplePetal);
    fields.field("GreenPetal", GreenPetal);
    fields.field("BluePetal", BluePetal);
    fields.field("psPetal", psPetal);
}

void ElementFlowerColorView::init(const ElementData& data) {
    ElementSpecialView::init(data);
    node().setLocalScale(kScale);
    // Covers any grey petals that an earlier use brought forward.
    decolorize(static_cast<int>(ElementColor::NONE));
}

void ElementFlowerColorView::onChanged(const ElementData& data) {
    decolorize(data.option.elementColor);
    playBurst(psPetal);
    ElementSpecialView::onChanged(data);
}

void ElementFlowerColorView::startDestroying() {
    playBurst(psPetal);
    ElementSpecialView::startDestroying();
}

void ElementFlowerColorView::decolorize(int color) {
    // Must follow the order of ElementColor, with NONE at 0. Colour 5 picks `GreenPetal`; 7 or -1
    // falls back to `BackImage`. A part that the template leaves out is skipped.
    engine::Node* const byColor[] = {BackImage, RedPetal, YellowPetal, OrangePetal, PurplePetal, GreenPetal, BluePetal};
    if (engine::Node* part = byColor[color > 0 && color < std::ssize(byColor) ? color : 0]) part->moveLast();
}

}  // namespace quillo
