#pragma once

#include "engine/ui/button.h"

namespace quillo::engine {

class Image;

/// A value picked along the node's width. Template fields: `value`, `minValue`, `maxValue`, `onValueChanged`, `fill`
/// (an image with a horizontal fill) and `knob` (a child node).
class Slider final : public Control, public DragHandler {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    void setValue(float value);

    std::vector<std::string> handlerNames() const override { return onValueChanged.listenerNames(); }
    void describe(Fields& fields) override;
    void onPointerDown(const Pointer& pointer) override { onDrag(pointer.world); }
    void onDragBegin(Vec2) override {}
    void onDrag(Vec2 worldPoint) override;
    void onDragEnd() override {}

private:
    void onLateUpdate() override;

    float value_ = 0;
    Handle<Image> fill_;
    Handle<Node> knob_;
};

}  // namespace quillo::engine
