/*
 * Fills the registries of the current run with the names that templates use and the classes behind
 * them. It needs a running engine, and a new run needs the call again, since the registries are
 * kept per run. Most groups register their own components; the app's screens and the contexts are
 * added here.
 */
#include "app/registration.h"

#include "app/match_game_context.h"
#include "app/room_context.h"
#include "app/screens/quillo_game_info_view.h"
#include "app/screens/quillo_settings_view.h"
#include "app/screens/splash_root.h"
#include "app/screens/splash_view.h"
#include "app/splash_context.h"
#include "board/level/editor_tables.h"
#include "board_view/components.h"
#include "core/components.h"
#include "core/localization/quillo_localization.h"
#include "engine/base/run.h"
#include "match/components.h"
#include "online/components.h"
#include "platform/stand_in_card.h"
#include "rooms/components.h"
#include "rooms/shops/shop_bindings.h"

namespace quillo {

void registerGame() {
    auto& components = engine::perRun<engine::ComponentRegistry>();
    registerCoreComponents(components);
    registerBoardViewComponents(components);
    registerMatchComponents(components);
    registerOnlineComponents(components);
    registerRoomsComponents(components);
    registerShopComponents(components);
    registerLevelEditorComponents(components);
    // The string is what a template writes, so renaming the class must not change it.
    components.add<QuilloGameInfoView>("QuilloGameInfoView");
    components.add<QuilloSettingsView>("QuilloSettingsView");
    components.add<SplashRoot>("SplashRoot");
    components.add<SplashView>("SplashView");

    auto& contexts = engine::perRun<engine::ContextRegistry>();
    contexts.add<MatchGameContext>("MatchGameContext");
    contexts.add<RoomContext>("RoomContext");
    contexts.add<SplashContext>("SplashContext");

    // The card belongs to the platform, so the game hands it the translation. The function
    // captures nothing that could dangle after a run.
    platform::StandInCard::setTranslator([](const std::string& text) { return QuilloLocalization::GetString(text); });
}

}  // namespace quillo
