#pragma once

#include "rooms/tutorials/quillo_room_and_map_tutorial.h"

namespace quillo {

/// Slides in when an item costs more than the player has, and suggests playing a level.
/// Template field: `onOK`. Handlers: `OnButtonOkClick`, `OnButtonCloseClick`.
class QuilloLevelPlayHint final : public QuilloRoomAndMapTutorial {
public:
    QuilloLevelPlayHint();
    void describe(engine::Fields& fields) override;

    void OnButtonOkClick();
    void OnButtonCloseClick() { SetEnabled(false); }

private:
    void SetBubblePositon(Vec2 position) override;
    std::string_view GetBubbleText(int step) const override;

    engine::Event<> onOK;
};

}  // namespace quillo
