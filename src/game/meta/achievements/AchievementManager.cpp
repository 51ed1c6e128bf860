/*
 * Moves achievements from progress to unlocked, and sends changes to the notices and the
 * preferences. Progress that reaches its goal passes on to Unlock, and both routes end in
 * DisplayUnlock and SaveWithin. SaveWithin only sets a deadline; the write follows in a late
 * frame, on a pause or on destruction. States is indexed like AchievementList, so the list must be
 * filled before the states are loaded.
 */
#include "game/meta/achievements/AchievementManager.h"

#include "game/framework/AudioManager.h"
#include "game/meta/achievements/AchievenmentStack.h"
#include "game/savegame/GameData.h"
#include "platform/Platform.h"
#include "platform/json/JsonRecord.h"

namespace ragtag {
namespace {

/// Every kill is progress, and a fight must not wait for the disk on each.
constexpr double ProgressSaveDelay = 5;

std::string PreferenceKey(size_t index) { return fmt::format("AchievementState_{}", index); }

}  // namespace

void AchievementManager::OnCreate() {
    // A second manager, as when a scene with its own is loaded, removes itself before it loads any
    // state.
    if (&Instance() != this) return GetEntity().Destroy();
    Stack = GetEntity().GetInChildren<AchievenmentStack>();
    LoadAchievementState();
}

int AchievementManager::FindAchievementIndex(std::string_view key) const {
    const auto found = std::ranges::find(AchievementList, key, &AchievementInfromation::Key);
    // IsDefined rejects the -1, so the overloads that take a key can pass it straight on.
    return found == AchievementList.end() ? -1 : static_cast<int>(found - AchievementList.begin());
}

bool AchievementManager::AchievementUnlocked(std::string_view key) const {
    const int index = FindAchievementIndex(key);
    return index >= 0 && States[index].Achieved;
}

int AchievementManager::GetAchievedCount() const {
    return static_cast<int>(std::ranges::count(States, true, &AchievementState::Achieved));
}

float AchievementManager::GetAchievedPercentage() const {
    // Without achievements the division would be by zero. With 3 of 12 achieved the result is 25.
    return States.empty()
               ? 0
               : 100.0f * static_cast<float>(GetAchievedCount()) / static_cast<float>(States.size());
}

bool AchievementManager::IsDefined(int index) const {
    const bool isDefined = index >= 0 && index < std::ssize(States);
    if (!isDefined) Log::Warning("An achievement that is not defined was ignored");
    return isDefined;
}

void AchievementManager::AddAchievementProgress(int index, float value) {
    // Checked here as well as in the setter, because the old progress is read before the setter
    // runs.
    if (IsDefined(index)) SetAchievementProgress(index, States[index].Progress + value);
}

void AchievementManager::SetAchievementProgress(int index, float value) {
    // The value replaces the progress and may lower it, but an achieved state no longer changes.
    if (!IsDefined(index) || !AchievementList[index].Progression || States[index].Achieved) return;
    if (value >= AchievementList[index].ProgressGoal) return Unlock(index);
    States[index].Progress = value;
    DisplayUnlock(index);
    SaveWithin(ProgressSaveDelay);
}

void AchievementManager::Unlock(int index) {
    if (!IsDefined(index) || States[index].Achieved) return;
    // Caps the progress: a value of 57 against a goal of 50 is stored as 50.
    States[index].Progress = AchievementList[index].ProgressGoal;
    States[index].Achieved = true;
    DisplayUnlock(index);
    SaveWithin(0);
    if (UseFinalAchievement) UnlockFinalIfDue();
}

void AchievementManager::UnlockFinalIfDue() {
    // The first open achievement decides: if it is the final one, all before it are achieved.
    // Unlocking it leads back here, but the check for Achieved in Unlock ends any further round.
    const auto open = std::ranges::find(States, false, &AchievementState::Achieved);
    if (open == States.end() || AchievementList[open - States.begin()].Key == FinalAchievementKey)
        Unlock(FinalAchievementKey);
}

void AchievementManager::DisplayUnlock(int index) {
    const bool isAchieved = States[index].Achieved;
    if (!DisplayAchievements || (AchievementList[index].Spoiler && !isAchieved)) return;
    // An unlock always passes here, while mere progress must have reached a new step. A hidden
    // achievement has already returned above, so its steps aren't used up.
    if (!isAchieved && !AdvanceNoticeStep(index)) return;
    const std::string& sound = isAchieved ? AchievedSound : ProgressMadeSound;
    if (!sound.empty()) PlaySound(sound);
    if (Stack) Stack->ScheduleAchievementDisplay(index);
}

bool AchievementManager::AdvanceNoticeStep(int index) {
    const AchievementInfromation& design = AchievementList[index];
    AchievementState& state = States[index];
    const int stride = static_cast<int>(design.NotificationFrequency);
    if (stride <= 0) return false;
    // Searches from the highest step down, so a jump over several steps gives one notice. With a
    // goal of 50, a frequency of 10 and progress of 34, steps 5 and 4 fail and step 3 is recorded.
    // Progress of 38 then gives none, as the search stops at step 3.
    for (int step = static_cast<int>(design.ProgressGoal) / stride; step > state.LastProgressUpdate; --step) {
        if (state.Progress < design.NotificationFrequency * static_cast<float>(step)) continue;
        state.LastProgressUpdate = step;
        return true;
    }
    return false;
}

void AchievementManager::SaveWithin(double seconds) {
    const double deadline = Time::RealNow() + seconds;
    // The earlier deadline wins, so steady progress can't keep pushing the write back. Progress at
    // second 100 sets 105, more at 103 leaves it, and an unlock at 103 brings it forward to 103.
    // Without AutoSave no deadline is set here.
    if (AutoSave) saveDeadline = std::min(deadline, saveDeadline.value_or(deadline));
}

void AchievementManager::OnLateFrame() {
    if (saveDeadline && Time::RealNow() >= *saveDeadline) SaveAchievementState();
}

// A phone may end a game in the background without a word.
void AchievementManager::OnApplicationPause(bool paused) {
    if (paused && saveDeadline) SaveAchievementState();
}

void AchievementManager::OnDestroy() {
    if (saveDeadline) SaveAchievementState();
}

void AchievementManager::SaveAchievementState() {
    // A claim is marked paid only once its reward is in the saved game on disk; until then this waits, and
    // looks again each frame while the data folder writes the reward as soon as the disk lets it.
    if (GameData::I() && !GameData::I()->IsSaved()) {
        // A deadline of now makes OnLateFrame call this again.
        saveDeadline = Time::RealNow();
        return;
    }
    std::map<std::string, std::string> texts;
    for (size_t i = 0; i < States.size(); ++i) texts[PreferenceKey(i)] = ToJson(States[i]);
    Platform::Current().preferences.SetStrings(texts);
    // Only now is nothing pending, which stops the saves on later frames, on a pause and on
    // destruction.
    saveDeadline.reset();
}

void AchievementManager::LoadAchievementState() {
    States.assign(AchievementList.size(), {});
    for (size_t i = 0; i < States.size(); ++i) {
        // An achievement with nothing stored yet reads as an empty object. A fault is logged and
        // the loop goes on to the next one.
        const std::string text = Platform::Current().preferences.GetString(PreferenceKey(i), "{}");
        if (const std::string fault = ReadJson(text, States[i]); !fault.empty())
            Log::Warning("{} starts afresh: {}", PreferenceKey(i), fault);
    }
}

void AchievementManager::ResetAchievementState() {
    States.assign(AchievementList.size(), {});
    // Called directly, so a reset doesn't depend on AutoSave.
    SaveAchievementState();
}

}  // namespace ragtag
