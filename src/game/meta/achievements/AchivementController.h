/// How the game reports progress towards the achievements, by their keys in `tables/achievements.csv`.
#pragma once

#include "game/config/GameTypes.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class AchivementController : public SingletonComponent<AchivementController> {
public:
    static void SetAchievementProgress(std::string_view key, float value);
    static void AddAchievementProgress(std::string_view key, float value);
    static void Unlock(std::string_view key);
    static bool IsAchievementUnlocked(std::string_view key);
    static void ResetAllAchievementState();

    /// Counts the heroes that have joined the first.
    static void CheckAchievementCharacterUnlock();
    static void CheckBuyCharacterAchievement(CharacterNameType type);

    void OnStart() override;
};

}  // namespace ragtag
