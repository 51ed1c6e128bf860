/// The screens and overlays that belong to no one part of the game.
#pragma once

namespace ragtag {

class Entity;

void BuildSettingPopup(Entity& root);
void BuildDetailItemPopup(Entity& root);
/// The two popups above, and the pools of the reward fly-in.
void RegisterCommonScreens();

// For the start scene.
void AddSplash(Entity& scene);
void AddFade(Entity& managers);
void AddToast(Entity& managers);

// For the main scene.
void AddScreenStack(Entity& scene);
void AddRewardFlyIn(Entity& scene);

}  // namespace ragtag
