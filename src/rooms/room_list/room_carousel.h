#pragma once

#include "engine/resources/template.h"
#include "engine/tween/tween.h"

namespace quillo {

namespace engine {
class Fields;
class ScrollView;
}  // namespace engine

class RoomCardAbstract;

/// A row of cards that scrolls sideways and ends in a banner. One of them at a time is focused, and shown larger.
///
/// Template fields: `scrollView`, `comingSoonBanner` and `cardTemplate`. The viewport and the content have their
/// pivots on the left, and the first card is in the middle while the content is at x = 0.
class RoomCarousel {
public:
    static constexpr float FOCUSING_DURATION = 0.2f;
    static constexpr float FOCUSED_ROOM_WIDTH = 1200;
    static constexpr float UNFOCUSED_ROOM_WIDTH = 960;
    static constexpr float UNFOCUSED_ROOM_SCALE = 0.8f;

    void describe(engine::Fields& fields);
    void setVisible(bool value);

    /// Adds an unfocused card after the others. None if its template is broken.
    RoomCardAbstract* addCard();
    /// The first card, or else the banner.
    engine::Node& first() const;

    /// Nothing happens for none, or for the one that has the focus.
    void SetItemFocused(engine::Node* target, bool forceCenterAlign);
    /// Focuses what the player has scrolled to the middle.
    void OnScrollChanged();

private:
    static void OnRoomFocused(engine::Node& item, bool value);

    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Node> comingSoonBanner;
    engine::TemplateRef cardTemplate;
    engine::Handle<engine::Node> focused;
    engine::Tween centring;
};

}  // namespace quillo
