/*
 * Fills a component registry with the types of the rooms code, each under a string equal to its
 * class name. One function makes a run of add calls, in which the template argument gives the type
 * and the string its key. It keeps no state and returns nothing, so the registry passed in holds
 * the whole result. The includes bring in the class definitions that the add calls are
 * instantiated with.
 */
#include "rooms/components.h"

#include "rooms/adverts/rewarded_video_ad_btn.h"
#include "rooms/bonus/coupon_info_view.h"
#include "rooms/bonus/quillo_bonus_room.h"
#include "rooms/bonus/quillo_bonus_room_bean_counter.h"
#include "rooms/bonus/quillo_bonus_room_coming_soon_popup.h"
#include "rooms/bonus/quillo_bonus_room_list_item_view.h"
#include "rooms/bonus/tolv_bonus_room_checker.h"
#include "rooms/decor/quillo_coins_fly_simple.h"
#include "rooms/decor/quillo_progress_star_flight.h"
#include "rooms/decor/quillo_room_complete_popup_view.h"
#include "rooms/decor/quillo_room_stuff_selector_view.h"
#include "rooms/decor/quillo_room_stuff_view.h"
#include "rooms/decor/quillo_stuff_browser.h"
#include "rooms/decor/quillo_stuff_price_label.h"
#include "rooms/gifts/coin_quest_congrats_view.h"
#include "rooms/gifts/quillo_level_gift_box.h"
#include "rooms/gifts/quillo_level_gift_popup.h"
#include "rooms/gifts/quillo_reward_item.h"
#include "rooms/level_entry/level_detail_match_view.h"
#include "rooms/level_entry/level_detail_view.h"
#include "rooms/level_entry/quillo_level_view.h"
#include "rooms/level_entry/quillo_player_play_level_view.h"
#include "rooms/quillo_download_warning_popup.h"
#include "rooms/quillo_room_root.h"
#include "rooms/room_list/quillo_room_list_item_view.h"
#include "rooms/room_list/quillo_room_list_popup_view.h"
#include "rooms/tutorials/map_hint_abstract.h"
#include "rooms/tutorials/quillo_level_play_hint.h"
#include "rooms/tutorials/quillo_room_bonus_stuff_tutorial.h"
#include "rooms/tutorials/quillo_room_stuff_tutorial.h"
#include "rooms/tutorials/quillo_stuff_selection_second.h"
#include "rooms/tutorials/quillo_tutorial_map.h"
#include "rooms/widgets/quillo_room_debug_mode.h"
#include "rooms/widgets/quillo_room_menu_view.h"
#include "rooms/widgets/quillo_room_shroud.h"
#include "rooms/widgets/quillo_stuff_set_toggle_view.h"
#include "rooms/widgets/ring_marker.h"

namespace quillo {

// The entries are in alphabetical order, which makes a doubled or forgotten one easy to spot. The
// compiler does not compare the string with the type: a misspelt key still builds, and a renamed
// class keeps its old key until the string is edited too. A new component needs its include above
// as well as its line here.
void registerRoomsComponents(engine::ComponentRegistry& registry) {
    registry.add<CoinQuestCongratsView>("CoinQuestCongratsView");
    registry.add<CouponInfoView>("CouponInfoView");
    registry.add<LevelDetailMatchView>("LevelDetailMatchView");
    registry.add<LevelDetailView>("LevelDetailView");
    registry.add<QuilloBonusRoom>("QuilloBonusRoom");
    registry.add<QuilloBonusRoomBeanCounter>("QuilloBonusRoomBeanCounter");
    registry.add<QuilloBonusRoomComingSoonPopup>("QuilloBonusRoomComingSoonPopup");
    // Its base, RoomCardAbstract, has no entry here; the concrete card is what gets a key.
    registry.add<QuilloBonusRoomListItemView>("QuilloBonusRoomListItemView");
    registry.add<QuilloCoinsFlySimple>("QuilloCoinsFlySimple");
    registry.add<QuilloDownloadWarningPopup>("QuilloDownloadWarningPopup");
    registry.add<QuilloLevelGiftBox>("QuilloLevelGiftBox");
    registry.add<QuilloLevelGiftPopup>("QuilloLevelGiftPopup");
    registry.add<QuilloLevelPlayHint>("QuilloLevelPlayHint");
    registry.add<QuilloLevelView>("QuilloLevelView");
    registry.add<QuilloPlayerPlayLevelView>("QuilloPlayerPlayLevelView");
    registry.add<QuilloProgressStarFlight>("QuilloProgressStarFlight");
    registry.add<QuilloRewardItem>("QuilloRewardItem");
    registry.add<QuilloRoomBonusStuffTutorial>("QuilloRoomBonusStuffTutorial");
    // PopupView, its base, has no entry here either. This class calls PopupView::describe itself
    // to take in the base's fields.
    registry.add<QuilloRoomCompletePopupView>("QuilloRoomCompletePopupView");
    registry.add<QuilloRoomDebugMode>("QuilloRoomDebugMode");
    registry.add<QuilloRoomListItemView>("QuilloRoomListItemView");
    registry.add<QuilloRoomListPopupView>("QuilloRoomListPopupView");
    registry.add<QuilloRoomMenuView>("QuilloRoomMenuView");
    registry.add<QuilloRoomRoot>("QuilloRoomRoot");
    registry.add<QuilloRoomShroud>("QuilloRoomShroud");
    registry.add<QuilloRoomStuffSelectorView>("QuilloRoomStuffSelectorView");
    registry.add<QuilloRoomStuffTutorial>("QuilloRoomStuffTutorial");
    // Its nested Preview has no entry, because it is a plain struct that the view describes as one
    // of its own fields, not a component.
    registry.add<QuilloRoomStuffView>("QuilloRoomStuffView");
    registry.add<QuilloStuffBrowser>("QuilloStuffBrowser");
    registry.add<QuilloStuffPriceLabel>("QuilloStuffPriceLabel");
    registry.add<QuilloStuffSelectionSecond>("QuilloStuffSelectionSecond");
    registry.add<QuilloStuffSetToggleView>("QuilloStuffSetToggleView");
    registry.add<QuilloTutorialMap>("QuilloTutorialMap");
    registry.add<RewardedVideoAdBtn>("RewardedVideoAdBtn");
    registry.add<RingMarker>("RingMarker");
    // This class declares nothing but static functions, and the server's answer lives in per-run
    // state, so an instance on a node holds no data of its own.
    registry.add<TolvBonusRoomChecker>("TolvBonusRoomChecker");
    // No include above is named after the five TutorialShroud types, so their declarations come in
    // through headers of other names. Check these entries before dropping a tutorial include that
    // looks unused.
    registry.add<TutorialShroudDidodurezi>("TutorialShroudDidodurezi");
    registry.add<TutorialShroudDidodureziIcon>("TutorialShroudDidodureziIcon");
    registry.add<TutorialShroudMap>("TutorialShroudMap");
    registry.add<TutorialShroudQuest>("TutorialShroudQuest");
    registry.add<TutorialShroudQuestIcon>("TutorialShroudQuestIcon");
}

}  // namespace quillo
