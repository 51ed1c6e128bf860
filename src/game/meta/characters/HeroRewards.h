/// Handing the player a hero, a skin or a level, and telling the rest of the game about it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/framework/EventDispatcher.h"

namespace ragtag::HeroRewards {

/// Makes the hero available and owned, and stands it in the squad behind the screens. Nothing happens for one
/// that is owned already.
void GrantHero(int id);
/// Counts an owned hero towards its own achievement and towards those for the size of the roster.
void CheckAchievements(int id);
/// Unlocks the skin and puts it on, then posts `ChangeSkin`, `UpdateData` and `UpdatePlayerStats`.
void GrantSkin(Component& sender, int id, int skin);
/// Raises an owned hero by one level and makes it the one upgraded last.
void RaiseLevel(int id);

/// Posts the events in this order, each with the hero's `CharacterNameType`.
void Announce(Component& sender, int id, std::initializer_list<EventID> events);
/// An analytics event whose "pack_id" is the name of that skin.
void TrackPack(std::string_view event, int id, int skin);

}  // namespace ragtag::HeroRewards
