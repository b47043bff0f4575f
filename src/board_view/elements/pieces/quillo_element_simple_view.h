#pragma once

#include "board_view/elements/element_view_abstract.h"
#include "engine/resources/template.h"

namespace quillo {

class ElementDestroyViewPool;
class ElementSpriteProvider;

/// A plain piece, or any element that is one still picture. It may carry a coupon, and bursts when it is destroyed.
///
/// Template fields: `skin` (an image), `bean` (the coupon marker), `destroyEffect` (a burst's template).
class QuilloElementSimpleView : public ElementViewAbstract {
public:
    void describe(engine::Fields& fields) override;
    void inject(engine::Injector& in) override;

    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    /// Reports a moment after the burst has begun.
    void startDestroying() override;
    void startFlyingToGoal(GoalAbstractView& goalView, const GoalData& goalData) override;
    bool Remove() override;
    bool HasBean() const override;
    void SetBean(bool value) override;

protected:
    void OnEndMovingJump(const engine::Tween& sequence, bool isWaterTrack) override;

private:
    void SetSkin(const ElementData& data);
    void sendBean();

    ElementSpriteProvider* elementSpriteProvider = nullptr;
    engine::Handle<engine::Image> skin;
    engine::Handle<engine::Node> bean;
    engine::TemplateRef destroyEffect;
    ElementDestroyViewPool* elementDestroyViewPool = nullptr;
};

}  // namespace quillo
