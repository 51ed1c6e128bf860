/*
 * Builds every notice as soon as it is scheduled, but starts it at once only while fewer than
 * NumberOnScreen are up. The rest wait inactive in BackLog, first in, first out, and each Display
 * that ends starts the next.
 */
#include "game/meta/achievements/AchievenmentStack.h"

#include "engine/tween/Tween.h"
#include "game/meta/achievements/UIAchievement.h"

namespace ragtag {
namespace {

constexpr float EntrySeconds = 0.25f;
constexpr float ExitSeconds = 0.1f;

}  // namespace

void AchievenmentStack::ScheduleAchievementDisplay(int index) {
    const auto& manager = AchievementManager::Instance();
    Entity& notice =
        StackPanels[static_cast<size_t>(manager.StackLocation)]->BuildChild("Notice", AchievementTemplate);
    notice.Get<UIAchievement>()->Set(index);
    if (shownCount < manager.NumberOnScreen) return StartRoutine(Display(notice));
    // Already filled in by Set, so it will show the progress as it stood when scheduled.
    notice.SetActive(false);
    BackLog.emplace_back(notice);
}

Routine AchievenmentStack::Display(Ref<Entity> notice) {
    ++shownCount;
    notice->SetActive(true);
    notice->SetLocalScale(0);
    Tween::Scale(*notice, 1, EntrySeconds).SetEase(Ease::OutBack).RealTime();
    co_await Seconds(AchievementManager::Instance().DisplayTime);

    Tween::Scale(*notice, 0, ExitSeconds);
    co_await Seconds(ExitSeconds);
    notice->Destroy();
    // Lowered before the successor's Display raises it again.
    --shownCount;
    if (BackLog.empty()) co_return;
    StartRoutine(Display(BackLog.front()));
    BackLog.pop_front();
}

}  // namespace ragtag
