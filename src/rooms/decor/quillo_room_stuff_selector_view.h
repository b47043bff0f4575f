#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillo {

class QuilloRoomStuffView;

/// The bobbing marker of an item on offer; a tap opens the item's price tag. Template fields: `plainIcon`, `starIcon`.
class QuilloRoomStuffSelectorView final : public engine::Component {
public:
    void describe(engine::Fields& fields) override;
    void Initialize(QuilloRoomStuffView& view);
    void ShowAsStar(bool star);
    void OnClicked();
    void SetActive(bool value) { node().setActive(value); }
    bool GetActive() const { return node().activeSelf(); }

private:
    void onCreate() override;
    void onStart() override;

    engine::Handle<QuilloRoomStuffView> stuffView;
    engine::Handle<engine::Node> plainIcon;
    engine::Handle<engine::Node> starIcon;
};

}  // namespace quillo
