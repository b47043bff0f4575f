/*
 * Maps a pointer's place along the node's width to a value between two bounds and keeps it, while
 * the late update sets fill and knob from the kept value, so that setValue touches neither.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/ui/image.h"

namespace quillo::engine {

void Slider::setValue(float value) {
    // If minValue exceeds maxValue, the result is minValue.
    value = std::max(minValue, std::min(value, maxValue));
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Slider::describe(Fields& fields) {
    Control::describe(fields);
    fields.field("value", value_);
    fields.field("minValue", minValue);
    fields.field("maxValue", maxValue);
    fields.field("fill", fill_);
    fields.field("knob", knob_);
    fields.field("onValueChanged", onValueChanged);
}

void Slider::onDrag(Vec2 worldPoint) {
    const Rect track = node().rect();
    if (!usable() || track.empty()) return;
    setValue(lerp(minValue, maxValue, (node().toLocal(worldPoint).x - track.min.x) / track.width()));
}

void Slider::onLateUpdate() {
    // Bounds 20 and 60 with value 30 give 0.25. Equal bounds would divide by zero, so they give 0.
    const float fraction = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill_) fill_->setFillAmount(fraction);
    if (knob_) knob_->setLocalPosition(node().rect().at({fraction, 0.5f}));
}

}  // namespace quillo::engine
