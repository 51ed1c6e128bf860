/// Keeps the achievements' progress, unlocks them, asks for their notices and stores them in the preferences.
#pragma once

#include "game/framework/Singletons.h"
#include "game/meta/achievements/Achievement.h"

namespace ragtag {

class AchievenmentStack;

RAGTAG_ENUM(AchievementStackLocation, TopLeft, TopRight, BottomLeft, BottomRight)

/// It survives scene loads. An index or key that no achievement has is ignored with a warning.
class AchievementManager : public SingletonComponent<AchievementManager> {
public:
    std::vector<AchievementInfromation> AchievementList;
    /// Parallel to the list.
    std::vector<AchievementState> States;

    // Notices.
    bool DisplayAchievements = true;
    /// Seconds of game time.
    float DisplayTime = 3;
    int NumberOnScreen = 3;
    AchievementStackLocation StackLocation = AchievementStackLocation::TopLeft;
    /// Sound names; an empty one is skipped.
    std::string AchievedSound;
    std::string ProgressMadeSound;

    /// Otherwise progress shows as of its last notice.
    bool ShowExactProgress = true;
    std::string SpoilerAchievementMessage = "Hidden";
    bool AutoSave = true;
    /// The achievement of that key unlocks once all before it in the list have.
    bool UseFinalAchievement = false;
    std::string FinalAchievementKey;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    /// -1 when there is none.
    int FindAchievementIndex(std::string_view key) const;
    bool AchievementUnlocked(std::string_view key) const;
    int GetAchievedCount() const;
    float GetAchievedPercentage() const;

    void Unlock(int index);
    void Unlock(std::string_view key) { Unlock(FindAchievementIndex(key)); }
    void SetAchievementProgress(int index, float value);
    void SetAchievementProgress(std::string_view key, float value) {
        SetAchievementProgress(FindAchievementIndex(key), value);
    }
    void AddAchievementProgress(int index, float value);
    void AddAchievementProgress(std::string_view key, float value) {
        AddAchievementProgress(FindAchievementIndex(key), value);
    }

    void SaveAchievementState();
    void LoadAchievementState();
    void ResetAchievementState();

private:
    bool IsDefined(int index) const;
    void UnlockFinalIfDue();
    void DisplayUnlock(int index);
    /// Whether progress has passed a step that has had no notice yet.
    bool AdvanceNoticeStep(int index);
    void SaveWithin(double seconds);

    Ref<AchievenmentStack> Stack;
    /// The real time by which the changes must be written, while there are any.
    std::optional<double> saveDeadline;
};

}  // namespace ragtag
