/*
 * Writes the input as the first room's layout into a temporary resource folder, starts the room
 * scene on it and taps through a purchase. Each run makes a new Driver, while the folder is kept
 * and its file overwritten. An input is accepted if the last button of the purchase was there to
 * tap.
 */
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/screen.h"
#include "engine/base/temp_folder.h"
#include "engine/resources/resources.h"
#include "engine/scene/canvas.h"
#include "engine/scene/stage.h"
#include "fuzz/fuzz_target.h"
#include "rooms/decor/quillo_room_stuff_selector_view.h"

namespace quillo::fuzz {
namespace {

/// Enters a room of this layout in the real room scene, and buys an item.
class RoomTarget final : public Target {
public:
    /// The first room as it is, and with some of the game's other templates in it.
    std::vector<std::string> seeds() override {
        std::vector<std::string> all = builtFiles("prefab/room");
        const engine::Json room = engine::parseJson(readFile(engine::buildFolder() + "/resources/" + kLayout), kLayout);
        for (const char* other : {"prefab/room-parts/hud", "prefab/shop/rays", "ui/gem-meter", "scenes/splash"}) {
            engine::Json furnished = room;
            // The added child holds nothing but a reference to the other template, so the room
            // pulls that in when it is loaded.
            furnished["children"].push_back({{"extends", other}});
            all.push_back(furnished.dump());
        }
        return all;
    }

    bool run(const std::string& input) override {
        // Written before the driver exists, so the room is never started with the layout of an
        // earlier input.
        files.write(kLayout, input);
        Driver driver({.game = {.seed = 1, .resourceFolders = {files.path()}}});
        platform::prefs().setInt("Room-Tutorial-Step", 5);
        platform::prefs().setInt("room-purchased-items-count-1", 1);
        driver.start("room");
        showFrames(4, kFrameSeconds);

        const auto offers = engine::stage().findAll<QuilloRoomStuffSelectorView>();
        // A layout without a selector offers nothing to buy, which is a refusal and not a fault.
        if (offers.empty()) return false;
        driver.tap(engine::camera().toScreen(offers.front()->node().worldPosition()));
        bool bought = false;
        for (const char* wanted : {"Price Tag", "OnSecondItemClick", "OnOK"}) {
            // At 0.4 seconds a frame this gives the last tap 3.2 seconds to take effect before the
            // buttons are read.
            showFrames(8, kFrameSeconds);
            const auto buttons = screen::buttons();
            const auto button = std::ranges::find_if(buttons, [&](const auto& b) { return b.answersTo(wanted); });
            // Overwritten each round, so only the last button decides. A missing \"Price Tag\"
            // does not end the loop, and finding the first two without \"OnOK\" still gives false.
            bought = button != buttons.end();
            if (bought) driver.tap(button->point);
        }
        return bought;
    }

private:
    static constexpr const char* kLayout = "prefab/room/room-1.json";
    static constexpr float kFrameSeconds = 0.4f;

    engine::TempFolder files;
};

}  // namespace

std::unique_ptr<Target> makeRoomTarget() {
    return std::make_unique<RoomTarget>();
}

}  // namespace quillo::fuzz
