#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

class SFX;

/// Scales its node between rest and pressed. Template fields: `from` and `to`, both relative to the authored scale.
class PressScale : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

protected:
    void onCreate() override;
    void onDisable() override;
    void showPressed(bool pressed);

    bool isPressing = false;

private:
    Vec2 from{1};
    Vec2 to{0.9f};
    Vec2 authoredScale{1};
};

/// Sinks a button while the pointer holds it.
class ButtonClickEffect final : public PressScale, public engine::PointerHandler {
public:
    void onPointerDown(const engine::Pointer& pointer) override;
    void onPointerUp(const engine::Pointer& pointer) override;
    void onPointerEnter(const engine::Pointer& pointer) override;
    void onPointerExit(const engine::Pointer& pointer) override;
};

/// Sinks a sprite while the pointer holds its collider, unless the interface is in the way. Template field: `sfx`,
/// played on release.
class ButtonClickEffect_Sprite final : public PressScale {
public:
    void describe(engine::Fields& fields) override;

private:
    void onUpdate() override;

    engine::Handle<SFX> sfx;
    bool wasOver = false;
};

/// Keeps its node wobbling, to invite a tap. Template field: `duration`, of each of the four beats.
class ButtonIdleAnimation final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

private:
    void onStart() override;

    float duration = 0.35f;
};

/// Greys out and disables the button on its node. Template fields: `BtnImage`, and `customInteract`, which is only
/// stored until SetCustomInteract applies it.
class btnGray final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void Enable() { SetEnable(true); }
    void Disable() { SetEnable(false); }
    void SetEnable(bool bAble);

    bool CustomInteract() const { return customInteract; }
    void SetCustomInteract(bool value);

private:
    engine::Handle<engine::Image> BtnImage;
    bool customInteract = false;
};

}  // namespace quillo
