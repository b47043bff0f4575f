#pragma once

#include <map>

#include "core/booster_type.h"
#include "engine/render/sprite.h"
#include "engine/resources/template.h"
#include "engine/scene/component.h"

namespace quillo {

class HandBoosterAssetView;

/// The row of hand boosters below the board. Template fields: `itemTemplate`, and the sprites `hummer`, `brush`,
/// `bowl`.
class QuilloHandBoosterPanelView final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    void onHandBoosterAssetCreated(BoosterType target, int amount);
    void onHandBoosterAssetAmountChanged(BoosterType target, int amount);
    void onHandBoosterSelected(BoosterType target, bool selected);
    void onGridEnabled(bool value);
    /// Disables every button but that one's.
    void SetEnabledOnly(BoosterType target);

    /// None if the level does not offer it.
    HandBoosterAssetView* item(BoosterType type) const;

private:
    engine::TemplateRef itemTemplate;
    std::map<BoosterType, engine::SpriteRef> boosterSprites;
    std::map<BoosterType, engine::Handle<HandBoosterAssetView>> handBoosterAssetMap;
    bool gridEnabled = true;
};

}  // namespace quillo
