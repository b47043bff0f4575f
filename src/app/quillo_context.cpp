/*
 * Lets the scenes of one run share a player, services and element factories. The first context is
 * kept in QuilloGlobal and holds the cross-context bindings; a later one attaches its container to
 * that one and then binds only what belongs to its own scene. isFirst decides between the two.
 */
#include "app/quillo_context.h"

#include "board/board.h"
#include "board/elements/element_classes.h"
#include "board_view/element_sprite_provider.h"
#include "core/player/player.h"
#include "core/player/player_subjects.h"
#include "core/popups/popup_command.h"
#include "core/popups/popup_stack.h"
#include "core/quillo_global.h"
#include "core/services/stats_manager.h"
#include "engine/engine.h"
#include "match/hud/element_pictures.h"
#include "match/hud/goal_sprite_provider.h"
#include "match/level/level_escape_command.h"
#include "match/pre_level/pre_level_booster_enable_command.h"
#include "match/room_ports.h"
#include "online/level_log_service.h"
#include "online/server/database_manager.h"
#include "online/server/load_from_server_commands.h"
#include "online/server/refound_manager.h"
#include "online/social/facebook_manager.h"
#include "rooms/open_room_scene.h"
#include "rooms/room_cloud_records.h"
#include "rooms/shops/popup_congrats_commands.h"
#include "rooms/shops/shop_bindings.h"

namespace quillo {

namespace {

constexpr int kFrameRate = 60;

// Binds one shared instance per type, which the contexts attached later see too.
template <class... Types>
void bindForTheRun(engine::Container& container) {
    (container.bind<Types>().asSingleton().crossContext(), ...);
}

}  // namespace

void bindPlayerAndServices(engine::Container& container) {
    bindForTheRun<Player, PlayerLevelProgress, PlayerGems, PlayerBalances, PlayerLife, PlayerLifeTimer,
                  PlayerBoosterAsset>(container);
    bindForTheRun<StatsManager, DatabaseManager, RefoundManager, FacebookManager, LevelLogService>(container);
    bindForTheRun<OpenRoomScene, LoadSelfDataFromServerCommand, LoadFriendDataFromServerCommand>(container);
    // RoomScene and OpenRoomScene have to give the same object, hence an alias and not a second
    // binding.
    container.alias<RoomScene, OpenRoomScene>().crossContext();
    container.bind<RoomRecords, RoomCloudRecords>().asSingleton().crossContext();
}

void QuilloContext::addCoreComponents() {
    // A reference, so that the assignment below stays in the global for later contexts.
    std::shared_ptr<Context>& crossContext = QuilloGlobal::current().crossContext;
    if (!crossContext) crossContext = firstContext();
    // The context that was just stored, or one that already shares it, has nothing to attach to.
    if (crossContext == firstContext()) return;
    container.attachTo(crossContext->container);
    setFirstContext(crossContext);
}

void QuilloContext::mapBindings() {
    if (isFirst()) {
        bindPlayerAndServices(container);
        bindForTheRun<ElementSpriteProvider, GoalSpriteProvider, LevelEscapeCommand>(container);
        container.alias<ElementPictures, ElementSpriteProvider>().crossContext();
    }
    // Not cross-context, so each scene gets its own popup stack and commands.
    container.bind<PopupStack>().asSingleton();
    container.bind<PopupCommand>().asSingleton();
    container.bind<PopupDismissCommand>().asSingleton();
    container.bind<PreLevelBoosterEnableCommand>().asSingleton();
    bindShops(container);
    container.alias<BoosterPurchases, PopupBoosterPurchaseCongratsCommand>();
    for (const ElementClass& elementClass : elementClasses()) bindElement(elementClass);
}

void QuilloContext::bindElement(const ElementClass& elementClass) {
    if (!isFirst()) return;
    // The factory copies make and looks up the Board only when an element is asked for, so the
    // first context may belong to a scene without one.
    container
        .bindFactory<IElement>([make = elementClass.make](engine::Container& asking) -> std::shared_ptr<IElement> {
            return make(asking.get<Board>());
        })
        .named(elementClass.type)
        .crossContext();
}

void QuilloContext::Launch() {
    engine::Engine::current().targetFrameRate = kFrameRate;
}

}  // namespace quillo
