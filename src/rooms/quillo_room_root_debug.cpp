// The developer panels, which show only with QUILLO_DEBUG=1.
#include <fmt/format.h>

#include <algorithm>

#include "board/level/level_config.h"
#include "core/loading/quillo_asset_bundles_master.h"
#include "core/player/player.h"
#include "core/services/stats_manager.h"
#include "core/util/vosk_util.h"
#include "core/widgets/quillo_radial_progress_bar.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "platform/settings.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/quillo_room_root.h"
#include "rooms/tutorials/quillo_room_stuff_tutorial.h"

namespace quillo {

namespace {

/// Shows one panel in place of the other, or the other way round if it shows already.
void swapPanels(engine::Node& panel, engine::Node& other) {
    // Read once before either change, so both calls act on the same starting state. A panel that
    // is on itself but sits under a hidden parent counts as not shown, and the swap brings it up.
    const bool wasShown = panel.activeInHierarchy();
    panel.setActive(!wasShown);
    other.setActive(wasShown);
}

}  // namespace

// The strings are the names the template binds to, so renaming a method here leaves its string
// alone. Reset_DEBUG is bound without an object because it is no method of this class.
void QuilloRoomRoot::describeDebugPanels(engine::Fields& fields) {
    fields.required("debugTools", debugTools);
    fields.required("debugPanelParent", debugPanelParent);
    fields.required("mainDebugPanelParent", mainDebugPanelParent);
    fields.required("AssetBundlesPanel_DEBUG", AssetBundlesPanel_DEBUG);
    fields.required("debugPanel", debugPanel);
    fields.handler("ShowDebugPanel_DEBUG", this, &QuilloRoomRoot::ShowDebugPanel_DEBUG);
    fields.handler("ShowMainDebugPanel_DEBUG", this, &QuilloRoomRoot::ShowMainDebugPanel_DEBUG);
    fields.handler("AssetBundlesPanel_Show_DEBUG", this, &QuilloRoomRoot::AssetBundlesPanel_Show_DEBUG);
    fields.handler("AssetBundlesPanel_Reset_DEBUG", &QuilloAssetBundlesMaster::Reset_DEBUG);
    fields.handler("SetRoomAlmostCompleted_DEBUG", this, &QuilloRoomRoot::SetRoomAlmostCompleted_DEBUG);
    fields.handler("CheckLevelsExist_DEBUG", this, &QuilloRoomRoot::CheckLevelsExist_DEBUG);
}

void QuilloRoomRoot::showDebugTools() {
    debugTools->setActive(platform::settings().debug);
}

void QuilloRoomRoot::ShowDebugPanel_DEBUG() {
    debugPanelParent->setActive(!debugPanelParent->activeSelf());
}

void QuilloRoomRoot::ShowMainDebugPanel_DEBUG() {
    swapPanels(*mainDebugPanelParent, *AssetBundlesPanel_DEBUG);
}

void QuilloRoomRoot::AssetBundlesPanel_Show_DEBUG() {
    swapPanels(*AssetBundlesPanel_DEBUG, *debugPanelParent);
}

// Leaves every item bought except the last one in stuffList, so that a single purchase completes
// the room. Nothing is paid: missing items come through grantFirstVariant with variant 0.
void QuilloRoomRoot::SetRoomAlmostCompleted_DEBUG() {
    // An empty list also covers a room that has not loaded, and it guards the stuffList.back()
    // below.
    if (roomStuffViewList.empty()) return;
    stuffTutorial->SetStep(QuilloRoomStuffTutorial::COMPLETE);
    stuffTutorial->SetEnabled(false);
    SetMode(Mode::GENERAL);

    if (starStuffView && !starStuffView->GetPurchased()) {
        // The star item does not count towards PurchasedStuffCount, so the count is unaffected,
        // and its mark on the bar goes back to 0.
        grantFirstVariant(*starStuffView);
        progressBar->SetStarPosition(0);
    }
    for (const auto& view : roomStuffViewList) {
        if (view->GetName() != currRoom->stuffList.back().name) {
            if (!view->GetPurchased()) grantFirstVariant(*view);
        } else if (view->GetPurchased()) {
            // The purchase flag has to drop first, because storeVariant writes NO_VARIANT only for
            // an item that is not bought. The count is lowered by hand since grantFirstVariant
            // only raises it. In a room with 10 item views it ends at 9.
            view->SetPurchased(false);
            storeVariant(*view);
            --PurchasedStuffCount;
        }
    }
    // Offers depend on which items are bought, so they are worked out again after the loop.
    SetPurchaseEnabled(true);
    UpdateRoomProgress();
}

void QuilloRoomRoot::CheckLevelsExist_DEBUG() {
    // A second click starts over at level 1 instead of leaving two routines writing to the same
    // label.
    levelCheck.stop();
    levelCheck = engine::startRoutine(*this, checkLevels());
}

// Tries to load levels 1 to 999 with a pause of 0.2 seconds before each, so a full run takes at
// least 200 seconds or so. The label shows the running page, and at the end only the failures.
engine::Routine QuilloRoomRoot::checkLevels() {
    constexpr int kLastCheckedLevel = 999;
    constexpr int kLinesPerPage = 16;
    constexpr float kSecondsPerLevel = 0.2f;
    std::string page;
    std::string errors;
    for (int level = 1; level <= kLastCheckedLevel; ++level) {
        co_await engine::seconds(kSecondsPerLevel);
        // Clears at levels 1, 17, 33 and so on, which keeps a page to 16 lines. The errors are
        // gathered apart and survive the clearing.
        if ((level - 1) % kLinesPerPage == 0) page.clear();
        // Not the current definition, which the player may be about to play.
        const bool loads = LevelConfig().Load(level, player->GetTestGroup());
        const std::string line = fmt::format("{} - {} \n", level, loads ? "OK" : "ERROR!");
        page += line;
        if (!loads) errors += line;
        debugPanel->setText(page);
    }
    debugPanel->setText(errors.empty() ? "NO Error!" : errors);
}

std::string QuilloRoomRoot::GetPath(const engine::Node* object) {
    std::vector<std::string_view> names;
    const engine::Stage& stage = engine::stage();
    for (const engine::Node* node = object; node; node = node->parent()) {
        // The stage's own roots hold the scenes and are no part of them.
        if (node != &stage.root() && node != &stage.persistentRoot()) names.push_back(node->name);
    }
    // The climb collects the innermost name first: node c in b in a gives c, b, a, which turns
    // into "a/b/c".
    std::ranges::reverse(names);
    return fmt::format("{}", fmt::join(names, "/"));
}

void QuilloRoomRoot::updateDataTest(const QuilloRoomStuffView& item) {
    constexpr const char* kTestedStuff = "Flower Box";
    if (player->CurrentRoomNumber() == 1 && item.GetName() == kTestedStuff) {
        // Variants count from 0 and the log from 1, so variant 0 is logged as 1.
        statsManager->logABParam(item.GetVariant() + 1, 1);
    }
}

}  // namespace quillo
