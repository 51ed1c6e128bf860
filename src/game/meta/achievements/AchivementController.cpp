/*
 * Forwards static calls to the AchievementManager, so callers need only a key, and keeps no
 * progress of its own. Two checks turn the state of the roster into progress: one reports how many
 * heroes have joined, the other marks the achievement of a hero just obtained.
 */
#include "game/meta/achievements/AchivementController.h"

#include "game/meta/achievements/AchievementManager.h"
#include "game/savegame/GameData.h"
#include "platform/Platform.h"

namespace ragtag {
namespace {

constexpr std::array SquadSizeKeys{"04", "05", "06"};
// A hero without an entry here has no such achievement, and the check below then does nothing.
constexpr std::pair<CharacterNameType, std::string_view> HeroKeys[]{
    {CharacterNameType::Shotgun, "07"},      {CharacterNameType::Archer, "08"},
    {CharacterNameType::Ak47, "09"},         {CharacterNameType::Shuriken, "10"},
    {CharacterNameType::Flamethrower, "11"}, {CharacterNameType::Gatling, "12"},
    {CharacterNameType::Witch, "13"}};

AchievementManager& Manager() { return AchievementManager::Instance(); }

}  // namespace

void AchivementController::OnStart() {
    Platform::Current().preferences.SetInt("SettedDefaultAchievement", 1);
}

void AchivementController::SetAchievementProgress(std::string_view key, float value) {
    Manager().SetAchievementProgress(key, value);
}

void AchivementController::AddAchievementProgress(std::string_view key, float value) {
    Manager().AddAchievementProgress(key, value);
}

void AchivementController::Unlock(std::string_view key) { Manager().Unlock(key); }
bool AchivementController::IsAchievementUnlocked(std::string_view key) {
    return Manager().AchievementUnlocked(key);
}
void AchivementController::ResetAllAchievementState() { Manager().ResetAchievementState(); }

void AchivementController::CheckAchievementCharacterUnlock() {
    // With four heroes unlocked this reports 3 to each squad key. It sets the total instead of
    // adding to it, so calling it again counts nobody twice.
    const auto recruits = static_cast<float>(GameData::I()->NumberCharaterUnlock() - 1);
    for (const char* key : SquadSizeKeys) SetAchievementProgress(key, recruits);
}

void AchivementController::CheckBuyCharacterAchievement(CharacterNameType type) {
    for (const auto& [hero, key] : HeroKeys) {
        if (hero == type) SetAchievementProgress(key, 1);
    }
}

}  // namespace ragtag
