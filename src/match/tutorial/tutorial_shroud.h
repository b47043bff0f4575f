#pragma once

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

// Other shrouds that a tutorial's template may use.
namespace quillo {

namespace engine {
class Image;
}

class TutorialArrow;

/// Two images that let touches through while the pointer is held on them. Template fields: `image1`, `image2`.
class TutorialShroud final : public engine::Component, public engine::PointerHandler {
public:
    void describe(engine::Fields& fields) override;
    void onPointerDown(const engine::Pointer&) override { setPressing(true); }
    void onPointerUp(const engine::Pointer&) override { setPressing(false); }
    void onPointerEnter(const engine::Pointer&) override { setCatching(!isPressing); }
    void onPointerExit(const engine::Pointer&) override { setCatching(true); }

private:
    void setPressing(bool pressing);
    void setCatching(bool catching);

    engine::Handle<engine::Image> image1;
    engine::Handle<engine::Image> image2;
    bool isPressing = false;
};

/// A round highlight, with an arrow above the middle of the screen. Template fields: `tutorialArrow`, `gCircle`.
class TutorialShroudCircle final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void SetCirclePosition(Vec2 center);

private:
    void onStart() override;

    engine::Handle<TutorialArrow> tutorialArrow;
    engine::Handle<engine::Node> gCircle;
};

/// Goes when its button is pressed, and then calls back. Handler: `OnDismissed`.
class TutorialShroudAfterHunter final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void SetCallBack(engine::Callback callback) { callBack = std::move(callback); }
    void OnDismissed();

private:
    engine::Callback callBack;
};

}  // namespace quillo
