/*
 * Walks a room layout's tree and throws LoadError at the first component that is not on a fixed
 * list.
 */
#include "rooms/decor/room_layout_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/resources/template_merger.h"

namespace quillo {
namespace {

// A component that rooms are to use must be listed here, spelled exactly as its key in the layout.
constexpr std::string_view kRoomComponents[] = {
    "QuilloRoomStuffView", "QuilloRoomStuffSelectorView", "Button", "Collider", "HitArea", "Image", "NodeAnimation",

};

// Keys that don't name a component pass unchecked, so plain properties need no entry.
void checkNode(const engine::Json& node, const std::string& file) {
    for (const auto& [key, value] : node.get_ref<const engine::Json::object_t&>()) {
        if (key == "children") {
            for (const engine::Json& child : value) checkNode(child, file);
        } else if (engine::namesComponent(key) && std::ranges::count(kRoomComponents, key) == 0) {
            throw engine::LoadError(file, key, "a room cannot hold this component");
        }
    }
}

}  // namespace

void checkRoomLayout(const engine::Template& layout) {
    checkNode(*layout.tree, layout.path + ".json");
}

}  // namespace quillo
