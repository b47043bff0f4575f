#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "core/player/player.h"
#include "engine/scene/stage.h"
#include "platform/preferences.h"
#include "rooms/quillo_room_root.h"
#include "support/game/game_test.h"

namespace quillo {

/// The real room scene under the driver.
class RoomSceneTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    /// Starts a rich player who is past the tutorials and the rating prompt, with so many of room 1's items bought.
    /// `setUp` is a script that runs just before.
    void visit(int itemsBought, const std::string& setUp = {});
    /// Quits, and starts again in the room.
    void comeBack(const std::string& setUp = {});
    /// Overrides a room's definition with a changed copy.
    void editRoom(const std::string& name, const std::function<void(nlohmann::ordered_json&)>& edit);

    static QuilloRoomRoot& root() { return *engine::stage().find<QuilloRoomRoot>(); }
    Player& player() { return bound<Player>(); }
    static int stored(const std::string& key) { return platform::prefs().getInt(key, -1); }

    static QuilloRoomStuffView& item(const std::string& name);
    /// The items whose markers show, in purchase order, with the star item last.
    static Names offered();
    /// Those of the item's looks that show, such as "Stuff-2".
    static std::string look(const std::string& name);
    /// The text of the label on a node of that name or path.
    static std::string textOf(const std::string& path);
    static bool shows(const std::string& nodeName);

    void tapMarker(const std::string& name);
    /// Taps a point of the room, in canvas units.
    void tapRoom(Vec2 point);
    /// Taps the marker and the price tag, and waits for the browser.
    void buy(const std::string& name);
};

}  // namespace quillo
