/*
 * Switches a pair of nodes with an on/off state, and lets a group turn off its active toggle
 * before another goes on. Template loading enters a toggle in its group.
 */
#include "engine/ui/toggle.h"

#include "engine/resources/fields.h"

namespace quillo::engine {

Toggle* ToggleGroup::activeToggle() const {
    for (const auto& toggle : toggles_) {
        if (toggle && toggle->isOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::describe(Fields& fields) {
    fields.field("allowSwitchOff", allowSwitchOff);
}

void Toggle::setOn(bool on) {
    if (on == isOn_) return;
    // The other toggle goes off first, with its own event, so listeners hear of it before this
    // one. Turning off does not consult the group, which ends the recursion.
    if (Toggle* other = on && group_ ? group_->activeToggle() : nullptr) other->setOn(false);
    setOnWithoutNotice(on);
    onValueChanged(on);
}

void Toggle::setOnWithoutNotice(bool on) {
    if (Toggle* other = on && group_ ? group_->activeToggle() : nullptr) other->setOnWithoutNotice(false);
    isOn_ = on;
    show();
}

void Toggle::describe(Fields& fields) {
    Control::describe(fields);
    fields.field("isOn", isOn_);
    if (const auto group = fields.take("group")) {
        group->read(group_);
        if (group_) group_->toggles_.emplace_back(this);
    }
    fields.field("whenOn", whenOn_);
    fields.field("whenOff", whenOff_);
    fields.field("onValueChanged", onValueChanged);
}

void Toggle::onPointerClick(const Pointer&) {
    // The group's rule holds for taps only: setOn(false) from code can still leave all of its
    // toggles off.
    if (usable() && (!isOn_ || !group_ || group_->allowSwitchOff)) setOn(!isOn_);
}

void Toggle::onCreate() {
    show();
}

void Toggle::show() {
    if (whenOn_) whenOn_->setActive(isOn_);
    if (whenOff_) whenOff_->setActive(!isOn_);
}

}  // namespace quillo::engine
