/// The screens of a level: the menu with its display and controls, the mission's and the results.
#pragma once

namespace ragtag {

class Box;
class Entity;
class GameplayMenu;
class GamePlayUI;

void RegisterLevelScreens();

void BuildMissionIngamePopup(Entity& root);
void BuildWinPopup(Entity& root);
void BuildLosePopup(Entity& root);
void BuildRevivePopup(Entity& root);

// The two layers of the gameplay content.
void AddLevelGauges(const Box& content, GameplayMenu& menu, GamePlayUI& hud);
void AddLevelControls(const Box& content, GameplayMenu& menu, GamePlayUI& hud);
/// Lets a control of the display fade while a threat or a goal of the room lies under it.
void FadeOverAction(const Box& control);

}  // namespace ragtag
