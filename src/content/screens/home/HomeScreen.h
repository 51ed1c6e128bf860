/// The home half of the gameplay menu, and the screens that belong to it.
#pragma once

namespace ragtag {

class Entity;
class GameplayMenu;
class GamePlayUI;

/// Fills `content`, which is as large as the window, and hands the display its notification dots and the
/// objects of the upgrade tutorial.
void BuildHomeContent(Entity& content, GameplayMenu& menu, GamePlayUI& hud);

void BuildSelectLevelPopup(Entity& root);
void BuildBossListPopup(Entity& root);
void BuildDecorPopup(Entity& root);
/// The three popups above.
void RegisterHomeScreens();

}  // namespace ragtag
