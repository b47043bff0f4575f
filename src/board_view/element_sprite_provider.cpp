/*
 * Finds out once which pictures exist and keeps their paths under integer keys; the pictures
 * themselves are fetched on demand. `OnPostConstruct` fills the map that `fetch` looks in, so an
 * earlier `fetch` gives null. Each entry holds its picture weakly and asks the resources again
 * after the last user has let go.
 */
#include "board_view/element_sprite_provider.h"

#include "board/element_kinds.h"
#include "engine/resources/resources.h"

namespace quillo {
namespace {

// In the order of ElementColor.
constexpr const char* kColorSuffixes[] = {"", "_RED", "_YELLOW", "_ORANGE", "_PURPLE", "_GREEN", "_BLUE"};
constexpr int kColorCount = std::size(kColorSuffixes);
// Must stay below `kColorCount`, which is the room `getSpriteKey` leaves for charges.
constexpr int kHighestCharge = 5;
constexpr std::string_view kFolder = "texture/Sprites/";

}  // namespace

void ElementSpriteProvider::OnPostConstruct() {
    for (const auto& [typeName, type] : kElementTypes) {
        for (int index = 0; index < kColorCount; ++index) {
            const auto color = static_cast<ElementColor>(index);
            const std::string name = spritePath(type, color);
            bool charged = false;
            for (int charge = 0; charge <= kHighestCharge; ++charge) {
                // All charges of CHARGING_CRYSTAL share one key, so its first picture found is
                // kept and the later ones count as loaded.
                charged |= loadSprite(getSpriteKey(type, color, charge), name + "_" + std::to_string(charge));
            }
            // The plain name is tried only if no numbered picture was found for this kind and
            // colour.
            if (!charged) loadSprite(getSpriteKey(type, color, 0), name);
        }
    }
}

bool ElementSpriteProvider::loadSprite(int key, const std::string& path) {
    if (spriteMap.contains(key)) return true;
    if (!engine::resources().findSprite(path)) return false;
    spriteMap[key].path = path;
    return true;
}

std::string ElementSpriteProvider::spritePath(ElementType type, ElementColor color) {
    const auto index = static_cast<std::size_t>(color);
    // A colour out of range, even a negative one, adds no suffix.
    return std::string(kFolder).append(toString(type)).append(index < kColorCount ? kColorSuffixes[index] : "");
}

int ElementSpriteProvider::getSpriteKey(ElementType type, ElementColor color, int charge) {
    const int kind = static_cast<int>(kElementTypeCount) * static_cast<int>(type) + static_cast<int>(color);
    // Each pair of kind and colour owns seven keys, of which charges 0 to 5 take six. With `kind`
    // 1 they are 7 to 12, and the next colour begins at 14.
    return kind * kColorCount + (type == ElementType::CHARGING_CRYSTAL ? 0 : charge);
}

engine::SpriteRef ElementSpriteProvider::fetch(ElementType type, ElementColor color, int charge) const {
    // A charge out of range would run into the keys of another colour.
    if (type != ElementType::CHARGING_CRYSTAL && (charge < 0 || charge > kHighestCharge)) return nullptr;
    const auto found = spriteMap.find(getSpriteKey(type, color, charge));
    if (found == spriteMap.end()) return nullptr;
    const Entry& entry = found->second;
    if (engine::SpriteRef sprite = entry.shown.lock()) return sprite;
    engine::SpriteRef sprite = engine::resources().sprite(entry.path);
    // `shown` is mutable, so that this const method can renew it.
    entry.shown = sprite;
    return sprite;
}

engine::SpriteRef ElementSpriteProvider::fetch(const ElementChildData& data) const {
    return fetch(data.type, static_cast<ElementColor>(data.color), data.charge);
}

engine::SpriteRef ElementSpriteProvider::fetch(const GoalDescriptor& descriptor) const {
    return fetch(descriptor.elementType, static_cast<ElementColor>(descriptor.elementColor), descriptor.charge);
}

}  // namespace quillo
