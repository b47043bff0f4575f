#pragma once

#include "board_view/elements/covers/element_retain_abstract_view.h"

namespace quillo {

/// One chain across a piece, or two. Each hit snaps one.
class ElementJellyChainView final : public ElementRetainAbstractView {
public:
    void describe(engine::Fields& fields) override;
    void init(const ElementData& data) override;
    void onChanged(const ElementData& data) override;
    void startDestroying() override;

private:
    engine::Handle<engine::Skeleton> skeletonGraphic1;
    engine::Handle<engine::Skeleton> skeletonGraphic2;
    engine::TemplateRef psSnap;
};

}  // namespace quillo
