/*
 * Switches the image on its own node on and off, leaving the node active.
 */
#include "rooms/widgets/quillo_room_shroud.h"

#include "core/util/vosk_util.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace quillo {

void QuilloRoomShroud::onCreate() {
    if (!Instance) Instance = this;
    image = node().get<engine::Image>();
    if (image) image->catchesTouches = true;
    // Must follow the lookup above, since SetVisible does nothing without an image.
    SetVisible(false);
}

void QuilloRoomShroud::SetVisible(bool value) {
    if (image) image->setEnabled(value);
}

bool QuilloRoomShroud::GetVisible() const {
    return image && image->enabled();
}

void QuilloRoomShroud::SetImage(const engine::SpriteRef& sprite) {
    // An empty sprite keeps the former picture.
    if (sprite) VoskUtil::SetSprite(image, sprite);
}

}  // namespace quillo
