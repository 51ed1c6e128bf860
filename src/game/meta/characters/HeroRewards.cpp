/*
 * Writes a reward into the save data and passes the news on through events, achievements and
 * analytics. The steps are kept apart so that each screen can combine them: `GrantHero` and
 * `RaiseLevel` post no events here, and their callers follow up with `Announce`, while `GrantSkin`
 * announces by itself. Achievements are checked after the grant, so that the new hero is counted.
 */
#include "game/meta/characters/HeroRewards.h"

#include "game/config/GameConfiguration.h"
#include "game/level/flow/PhaseManager.h"
#include "game/meta/achievements/AchivementController.h"
#include "game/savegame/GameData.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag::HeroRewards {
namespace {

// Hero ids and the enum's values are the same numbers; a new hero has to keep them equal.
CharacterNameType TypeOf(int id) { return static_cast<CharacterNameType>(id); }

}  // namespace

void GrantHero(int id) {
    GameData& data = *GameData::I();
    // Without this, a hero owned already would be spawned into the squad a second time.
    if (data.IsCharacterUnlocked(id)) return;
    data.SetCharacterAvailable(id);
    data.UnlockCharacter(id);
    PhaseManager::Instance().SpawnNewCharacter(id);
}

void CheckAchievements(int id) {
    AchivementController::CheckBuyCharacterAchievement(TypeOf(id));
    AchivementController::CheckAchievementCharacterUnlock();
}

void GrantSkin(Component& sender, int id, int skin) {
    GameData::I()->UnlockSkinByIdCharacter(id, skin);
    // Posted after the unlock, so that listeners read the new skin from the save data.
    Announce(sender, id, {EventID::ChangeSkin, EventID::UpdateData, EventID::UpdatePlayerStats});
}

void RaiseLevel(int id) {
    GameData& data = *GameData::I();
    const CharacterData* owned = data.GetCharacterData(id);
    // A hero who is not owned has no record, and so no level to raise.
    if (!owned) return;
    data.SetLastCharacterUpgrade(id);
    data.SetCharacterData({.id = id, .level = owned->level + 1});
}

void Announce(Component& sender, int id, std::initializer_list<EventID> events) {
    for (const EventID event : events) PostEvent(event, &sender, TypeOf(id));
}

void TrackPack(std::string_view event, int id, int skin) {
    TrackingManager::Instance().TrackEvent(event,
                                           {{"pack_id", GameConfiguration::GetNameCharById(id, skin)}});
}

}  // namespace ragtag::HeroRewards
