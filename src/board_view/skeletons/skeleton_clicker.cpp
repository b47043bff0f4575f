/*
 * Starts a looping animation when a pointer is released over this node's collider. `onUpdate`
 * detects the tap, while the `OnClick` handler lets a template trigger the same start directly.
 */
#include "board_view/skeletons/skeleton_clicker.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/resources/fields.h"
#include "engine/scene/collider.h"
#include "engine/skeleton/skeleton.h"

namespace quillo {

void SkeletonClicker::describe(engine::Fields& fields) {
    fields.required("skeleton", skeleton);
    fields.field("animationName", animationName);
    fields.handler("OnClick", this, &SkeletonClicker::OnClick);
}

void SkeletonClicker::onUpdate() {
    const engine::Pointer& pointer = engine::input().pointer();
    if (!pointer.released) return;
    const auto hits = engine::collidersAt(pointer.world);
    // Only the last collider in the list counts, so a tap that also hits a later one is ignored
    // here.
    if (!hits.empty() && &hits.back()->node() == &node()) OnClick();
}

void SkeletonClicker::OnClick() {
    if (!skeleton || !skeleton->hasAnimation(animationName)) return;
    const engine::TrackEntryRef entry = skeleton->play(animationName, true);
    // With a 2-second animation the loop may start anywhere from 0 to 2 seconds in, so several
    // skeletons don't move in step.
    entry->trackTime = engine::presentationRandom().range(0.0f, entry->duration());
}

}  // namespace quillo
