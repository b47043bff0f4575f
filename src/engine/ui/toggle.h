#pragma once

#include "engine/ui/button.h"

namespace quillo::engine {

class Toggle;

/// Keeps at most one of its toggles on. Template field: `allowSwitchOff`.
class ToggleGroup final : public Component {
public:
    /// Whether a tap may turn off the one that is on.
    bool allowSwitchOff = false;

    /// None if all are off.
    Toggle* activeToggle() const;
    void describe(Fields& fields) override;

private:
    friend class Toggle;
    std::vector<Handle<Toggle>> toggles_;
};

/// Template fields: `isOn`, `group`, `onValueChanged`, and the nodes `whenOn` and `whenOff`, shown accordingly.
class Toggle final : public Control {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setOn(bool on);
    void setOnWithoutNotice(bool on);

    std::vector<std::string> handlerNames() const override { return onValueChanged.listenerNames(); }
    void describe(Fields& fields) override;
    void onPointerClick(const Pointer&) override;

private:
    void onCreate() override;
    void show();

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
    Handle<Node> whenOn_;
    Handle<Node> whenOff_;
};

}  // namespace quillo::engine
