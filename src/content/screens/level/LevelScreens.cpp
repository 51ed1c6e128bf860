/*
 * Registers the builders of the level's screens and builds the gameplay menu, which also holds the
 * home screen. Both of its layers start hidden under one root and share the same `GameplayMenu`
 * and `GamePlayUI`, which the layout functions fill with references to their widgets.
 */
#include "content/screens/level/LevelScreens.h"

#include "content/screens/home/HomeScreen.h"
#include "content/screens/kit/Kit.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/services/analytics/ScreenAnalytics.h"

namespace ragtag {
namespace {

// The two components come first because every later step writes into them. The click blocker is
// made last so that it lies over both layers.
void BuildGameplayMenu(Entity& root) {
    auto& menu = root.Add<GameplayMenu>();
    auto& hud = root.Add<GamePlayUI>();
    const Panel screen = FullScreen(root);

    const Panel level = screen.Fill("Gameplay content").Hidden();
    level.Add<ScreenAnalytics>(AnalyticID::ScreenID::UI_Play);
    menu.gamePlayContent = level;
    AddLevelGauges(level, menu, hud);
    AddLevelControls(level, menu, hud);

    const Panel home = screen.Fill("Home content").Hidden();
    menu.menuContent = home;
    BuildHomeContent(home.GetEntity(), menu, hud);

    const Panel blocker = screen.Fill("Block clicks");
    blocker.Add<Blocker>();
    menu.blockClickObj = blocker;
}

}  // namespace

void RegisterLevelScreens() {
    RegisterScreen(GlobalUIInfo::GameplayMenu, BuildGameplayMenu);
    // Both paths get the same builder, so a change to the gameplay menu's layout reaches the home
    // menu too.
    RegisterScreen(GlobalUIInfo::HomeMenu, BuildGameplayMenu);
    RegisterScreen(GlobalUIInfo::MissionIngamePopup, BuildMissionIngamePopup);
    RegisterScreen(GlobalUIInfo::WinPopup, BuildWinPopup);
    RegisterScreen(GlobalUIInfo::LosePopup, BuildLosePopup);
    RegisterScreen(GlobalUIInfo::RevivePopup, BuildRevivePopup);
}

}  // namespace ragtag
