#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quillo {

namespace engine {
class Image;
}

/// Covers the room with a blurred picture of it while the room list is open, and swallows taps.
class QuilloRoomShroud final : public engine::Component {
public:
    /// The scene's first.
    static inline engine::Handle<QuilloRoomShroud> Instance;

    void SetVisible(bool value);
    bool GetVisible() const;
    void SetImage(const engine::SpriteRef& sprite);

private:
    void onCreate() override;

    engine::Handle<engine::Image> image;
};

}  // namespace quillo
