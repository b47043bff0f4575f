/*
 * Covers its node except for some openings, each with a rim around it. setHoles cuts the area into
 * patches once, and draw and draws use only these, while covers tests the openings directly.
 */
#include "match/tutorial/shroud_with_holes.h"

#include <algorithm>
#include <set>

#include "engine/render/draw_list.h"
#include "engine/resources/fields.h"

namespace quillo {
namespace {

constexpr float kRimWidth = 6;

bool anyContains(const std::vector<engine::Rect>& boxes, Vec2 point) {
    return std::ranges::any_of(boxes, [point](const engine::Rect& box) { return box.contains(point); });
}

}  // namespace

// Cutting along every edge leaves patches that lie wholly in a hole, on a rim or in the shroud.
void ShroudWithHoles::setHoles(std::vector<engine::Rect> newHoles) {
    // Set before the patches are built, because covers reads it below.
    openings = std::move(newHoles);
    std::vector<engine::Rect> rims;
    // A hole from 10 to 20 gets a rim box from 4 to 26. The box includes the hole itself, which
    // covers leaves out later.
    for (const engine::Rect& hole : openings) rims.push_back({hole.min - kRimWidth, hole.max + kRimWidth});

    // Sets sort the edges and drop duplicates, so no patch is empty in width or height.
    std::set<float> xs;
    std::set<float> ys;
    for (const auto& boxes : {openings, rims, {node().rect()}}) {
        for (const engine::Rect& box : boxes) {
            xs.insert({box.min.x, box.max.x});
            ys.insert({box.min.y, box.max.y});
        }
    }
    patches.clear();
    for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
        for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
            const engine::Rect area{{*x, *y}, {*std::next(x), *std::next(y)}};
            // No edge crosses a patch, so its centre speaks for all of it. Where one hole's rim
            // overlaps another hole, the opening wins.
            if (covers(area.center())) patches.push_back({area, anyContains(rims, area.center())});
        }
    }
    changed();
}

void ShroudWithHoles::describe(engine::Fields& fields) {
    Graphic::describe(fields);
    fields.field("rimColor", rimColor);
}

void ShroudWithHoles::draw(engine::DrawList& list) const {
    for (const Patch& patch : patches) list.fill(node().worldTransform(), patch.area, patch.isRim ? rimColor : color());
}

bool ShroudWithHoles::covers(Vec2 localPoint) const {
    return Graphic::covers(localPoint) && !anyContains(openings, localPoint);
}

bool ShroudWithHoles::draws(Vec2 localPoint) const {
    return std::ranges::any_of(patches, [localPoint](const Patch& patch) { return patch.area.contains(localPoint); });
}

}  // namespace quillo
