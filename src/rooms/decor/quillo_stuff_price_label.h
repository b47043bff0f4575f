#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillo {

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class QuilloRoomStuffView;
class QuilloTextLocalization;

/// The price tag, which names an item and buys it when tapped. Handler: `OnClicked`.
class QuilloStuffPriceLabel final : public engine::Component {
public:
    /// Where the glow goes, in world units.
    Vec2 highlightPosition{0};

    void describe(engine::Fields& fields) override;

    void Open(QuilloRoomStuffView& item, bool priceInBeans);
    void Close();
    void OnClicked();
    void SetActive(bool value) { node().setActive(value); }
    bool GetActive() const { return node().activeSelf(); }

    void UpdateStuffName(const std::string& key);
    void UpdateStuffPrice(int value, bool priceInBeans);
    void Highlight(bool value);

private:
    void onCreate() override { Close(); }

    engine::Handle<QuilloTextLocalization> stuffName;
    engine::Handle<engine::Node> stuffPriceRow;
    engine::Handle<engine::Label> stuffPrice;
    engine::Handle<engine::Node> coinIcon;
    engine::Handle<engine::Node> beanIcon;
    engine::Handle<engine::ParticleSystem> glowFX;
    engine::Handle<QuilloRoomStuffView> stuffView;
};

}  // namespace quillo
