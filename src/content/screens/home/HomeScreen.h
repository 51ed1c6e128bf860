/// The home half of the gameplay menu.
#pragma once

namespace ragtag {

class Entity;
class GameplayMenu;
class GamePlayUI;

/// Fills `content`, which is as large as the window, and hands the display its notification dots and the
/// objects of the upgrade tutorial.
void BuildHomeContent(Entity& content, GameplayMenu& menu, GamePlayUI& hud);

}  // namespace ragtag
