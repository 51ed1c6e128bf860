/// The screens, buttons and ad placements that analytics knows. Each travels as its enumerator's name.
#pragma once

#include "engine/core/Enum.h"

namespace ragtag::AnalyticID {

// Fixes the vocabulary that the analytics events draw on: screens, buttons and the places that ads
// are shown from. EventParameter turns an enumerator into text through EnumName, so renaming one
// changes what is reported, odd spellings included. The three ad place lists begin with None,
// which MediationAdsManager holds until a first request names a place. Screens and buttons have no
// such entry, and ScreenAnalytics uses an empty optional for a missing button. Counting UI_home as
// 0, Reserved16 stands at position 16 and holds that place in the list.
RAGTAG_ENUM(ScreenID, UI_home, Popup_settings, Popup_spin, Popup_daily_reward, Popup_start_world_roll_item,
            Popup_roll_item_choose_one, Popup_task_complete, Popup_revive, Popup_lose, Popup_win, UI_Play,
            UI_Loadout, UI_Shop, Popup_achievement, Pup_buy_itemingame, UI_ShopItem, Reserved16,
            NewCharacterPopup, Popup_lottery, Popup_try_character, Popup_personal, UI_Spin)

RAGTAG_ENUM(BannerPlaceID, None, PausePanel, HomePanel)

RAGTAG_ENUM(InterPlaceID, None, SPL, GameOver, Win, BackHome, TaskIngameCompleted, Lose,
            SlotMachineBoosterItem)

RAGTAG_ENUM(RewardPlaceID, None, GetCoinAds, GetDiamiondAds, SpinAds, X2SpinReward, X2DailyReward, SkipLevel,
            AirDropInGame, NewCharacterPopup, NewCharacterHome, GetItemBooster, GetSkinCharacterPopup,
            GetItemBoosterAfterMission, X2RewardLosePopup, Revive, UpgradeCharacterAds, X2RewardWinPopup,
            GetItemAdsIngame, LotteryOpenBoxAds, TryCharacter, GetAdsPersonal)

RAGTAG_ENUM(ButtonID, Button_play, Button_levelup, Button_settings, Button_getmore_gold,
            Button_getmore_diamond, Button_sound, Button_music, Button_vibration, Button_home,
            Button_exit_spin, Button_spin, Button_ad_spin, Button_x2_reward, Button_no_thanks, Button_info,
            Button_get_items, Button_exit, Button_choose_booster, Button_get_it, Button_continue,
            Button_ad_revive, Button_no, thanks, Button_upgrade, Button_ads_rewards, Button_Get_reward,
            Button_Nothanks, Button_Mission, Button_healthpack, Button_missile, Button_levelup_gold,
            Button_levelpup_diamond, Button_unlock_skin_gold, Button_unlock_skin_ads,
            Button_unlock_skin_diamond, Button_unlock_char_gold, Button_unlock_char_diamond,
            Button_purchase_diamond, Button_purchase_ad_reward, Button_close, Button_use_coin, Button_use_ads,
            Button_shop, Button_shopitem, Button_loadout, Button_achievement, Button_item1, Button_item2,
            Button_item3, Button_subinfor, Button_ads_pack, Button_gold_ads, Button_diamond_ads,
            Button_select_skin, Button_quick_upgrade_ads, Button_levelup_ads,
            Button_getmore_gold_with_diamond, Button_itempack, Button_unlock_character, Button_open_free,
            Button_open_ads, Button_try, Button_personal)

namespace AttributionEventToken {
// A plain string, not an enumerator, so the reported text does not depend on the constant's name.
// TrackingManager::TrackAttributionEvent takes tokens in this form and passes them to the limited
// sinks alone.
inline constexpr char FirstOpen[] = "rtopen";
}

}  // namespace ragtag::AnalyticID
