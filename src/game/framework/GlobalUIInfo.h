/// The resource paths of the screens, and the order in which the game's canvases are stacked.
#pragma once

#include <string_view>

namespace ragtag {

namespace GlobalUIInfo {
inline constexpr std::string_view UIDefaultPath = "Prefabs/UI/";

inline constexpr std::string_view HomeMenu = "MainUI/HomeMenu";
inline constexpr std::string_view GameplayMenu = "MainUI/GameplayMenu";

inline constexpr std::string_view AchievementPopup = "Popup/AchievementPopup";
inline constexpr std::string_view BoosterItemPopup = "Popup/BoosterItemPopup";
inline constexpr std::string_view BossListPopup = "Popup/BossListPopup";
inline constexpr std::string_view BuyItemPopup = "Popup/BuyItemPopup";
inline constexpr std::string_view CharacterPopup = "Popup/CharacterPopup";
inline constexpr std::string_view DailyRewardPopup = "Popup/DailyRewardPopup";
inline constexpr std::string_view DecorPopup = "Popup/DecorPopup";
inline constexpr std::string_view DetailItemPopup = "Popup/DetailItemPopup";
inline constexpr std::string_view IAPShopPopup = "Popup/IAPShopPopup";
inline constexpr std::string_view LosePopup = "Popup/LosePopup";
inline constexpr std::string_view LotteryPopup = "Popup/LotteryPopup";
inline constexpr std::string_view MissionIngamePopup = "Popup/MissionIngamePopup";
inline constexpr std::string_view NewCharacterPopup = "Popup/NewCharacterPopup";
inline constexpr std::string_view NewSkinPopup = "Popup/NewSkinPopup";
inline constexpr std::string_view NewUnlockItemPopup = "Popup/NewUnlockItemPopup";
inline constexpr std::string_view PersonalPopup = "Popup/PersonalPopup";
inline constexpr std::string_view RevivePopup = "Popup/RevivePopup";
inline constexpr std::string_view SelectLevelPopup = "Popup/SelectLevelPopup";
inline constexpr std::string_view SettingPopup = "Popup/SettingPopup";
inline constexpr std::string_view ShopItemInGame = "Popup/ShopItemInGame";
inline constexpr std::string_view ShopItemInGamePopup = "Popup/ShopItemInGamePopup";
inline constexpr std::string_view ShopItemIngamePopup = "Popup/ShopItemIngamePopup";
inline constexpr std::string_view SlotMachineBoosterItemPopup = "Popup/SlotMachineBoosterItemPopup";
inline constexpr std::string_view SpinPopup = "Popup/SpinPopup";
inline constexpr std::string_view TryCharacterPopup = "Popup/TryCharacterPopup";
inline constexpr std::string_view WinPopup = "Popup/WinPopup";
}  // namespace GlobalUIInfo

/// Values of `Canvas::sortingOrder`, back to front.
namespace CanvasOrder {
inline constexpr int Background = -10;
inline constexpr int Menu = 0;
/// A piece of the menu that a tutorial lifts above its dimming.
inline constexpr int Highlight = 70;
inline constexpr int Popup = 100;
/// The same as `Highlight`, for a piece of a popup.
inline constexpr int PopupHighlight = 170;
inline constexpr int AlwaysOnTop = 200;
inline constexpr int Rewards = 300;
inline constexpr int Banner = 400;
/// Achievement notices, which stand where the banner does and hide it while they show.
inline constexpr int Notices = 450;
inline constexpr int Fade = 500;
/// The no-internet and cross-promotion panels, which stay up across a scene change.
inline constexpr int ServicePanel = 600;
inline constexpr int Loading = 700;
inline constexpr int FullScreenAd = 800;
inline constexpr int Toast = 900;
}  // namespace CanvasOrder

}  // namespace ragtag
