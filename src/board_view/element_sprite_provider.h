#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "board/element_data.h"
#include "engine/render/sprite.h"
#include "match/hud/element_pictures.h"

namespace quillo {

/// The still pictures of elements by kind, colour and charge, named once for the whole run.
///
/// They lie in "texture/Sprites", named as "BLOCKER_STONE" or "SIMPLE_RED", with the charge added where it shows, as in
/// "BLOCKER_STONE_2". A name without a charge serves charge 0.
///
/// The provider holds none of them: their atlas stays loaded only while something shows one, so that a room, whose
/// level-detail popup shows a few of them, does not keep the board's pictures after the popup or the level is gone.
class ElementSpriteProvider final : public ElementPictures {
public:
    void OnPostConstruct();

    /// Each gives null where there is no such picture.
    engine::SpriteRef fetch(const ElementChildData& data) const;
    engine::SpriteRef fetch(const GoalDescriptor& descriptor) const override;
    engine::SpriteRef fetch(ElementType type, ElementColor color, int charge) const;

    static int getSpriteKey(ElementType type, ElementColor color, int charge);
    /// The path of the picture of a kind in a colour, without the charge: "texture/Sprites/KAKAPO_FEATHER_RED".
    static std::string spritePath(ElementType type, ElementColor color);

private:
    /// A picture's path, and the picture while something holds it.
    struct Entry {
        std::string path;
        mutable std::weak_ptr<const engine::Sprite> shown;
    };

    bool loadSprite(int key, const std::string& path);

    std::unordered_map<int, Entry> spriteMap;
};

}  // namespace quillo
