#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace quillo::engine {

/// Something the player operates by pressing it. Template field: `interactable`.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Interactable, live, and under no ControlLock that is locked.
    bool usable() const;
    /// The operations that using it calls.
    virtual std::vector<std::string> handlerNames() const = 0;
    void describe(Fields& fields) override;
};

/// While locked, no control at or below its node reacts, though they still catch touches.
class ControlLock final : public Component {
public:
    bool locked = false;
};

/// Template field: `onClick`.
class Button final : public Control {
public:
    Event<> onClick;

    std::vector<std::string> handlerNames() const override { return onClick.listenerNames(); }
    void describe(Fields& fields) override;
    void onPointerClick(const Pointer&) override;
};

}  // namespace quillo::engine
