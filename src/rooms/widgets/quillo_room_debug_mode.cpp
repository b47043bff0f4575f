/*
 * On each click, logs the number of nodes in the scene and the state of the C heap, then flips the
 * panel.
 */
#include "rooms/widgets/quillo_room_debug_mode.h"

#include <malloc.h>

#include "core/util/vosk_util.h"
#include "engine/base/log.h"
#include "engine/resources/fields.h"
#include "engine/scene/stage.h"

namespace quillo {

namespace {

// Leaves out the node itself: a root with two children, one of which has three of its own, gives
// 5.
int countBelow(const engine::Node& node) {
    int count = node.childCount();
    for (const engine::Node* child : node.children()) count += countBelow(*child);
    return count;
}

}  // namespace

void QuilloRoomDebugMode::describe(engine::Fields& fields) {
    fields.field("debugPanel", debugPanel);
    fields.handler("OnShowDebugClick", this, &QuilloRoomDebugMode::OnShowDebugClick);
}

void QuilloRoomDebugMode::OnShowDebugClick() {
    // Its fields are size_t, so large heaps do not overflow as they can with the int fields of
    // mallinfo.
    const struct mallinfo2 heap = mallinfo2();
    const auto megabytes = [](std::size_t bytes) { return ConvertBytesToMegabytes(static_cast<std::int64_t>(bytes)); };
    engine::log::info("-----------------------------");
    engine::log::info("--> obj count: {}",
                      countBelow(engine::stage().root()) + countBelow(engine::stage().persistentRoot()));
    // Blocks that malloc maps separately are counted in hblkhd and not in uordblks, so both are
    // added.
    engine::log::info("--> AllocatedMemoryLong: {}", megabytes(heap.uordblks + heap.hblkhd));
    engine::log::info("--> TotalUnusedReservedMemory: {}", megabytes(heap.fordblks));
    showDebug = !showDebug;
    VoskUtil::SetActive(debugPanel, showDebug);
}

}  // namespace quillo
