#pragma once

#include "board_view/elements/element_special_view.h"

namespace quillo {

class ElementSpriteProvider;

/// A blocker that holds the view of another element. When it breaks, it puts that view back on the board and reports it
/// before itself.
class ElementRetainAbstractView : public ElementSpecialView {
public:
    void RetainElement(ElementViewAbstract& view);
    /// Lets go of the held view, which stays where it is. None if there is none.
    ElementViewAbstract* ReleaseElement();

    bool CanHoldChild() const override { return true; }
    void HoldChild(ElementViewAbstract& view) override { RetainElement(view); }
    void inject(engine::Injector& in) override;

    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;
    void onFinishDestroying() override;
    void OnSelectedSpecial() override;

private:
    void resetSprite(const ElementData& data);

    engine::Handle<engine::Image> TopImage;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Node> protege;
    engine::TemplateRef destroyEffect;
    ElementSpriteProvider* elementSpriteProvider = nullptr;
    engine::Handle<ElementViewAbstract> retainElement;
};

}  // namespace quillo
