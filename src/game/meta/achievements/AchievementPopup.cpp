/*
 * Rebuilds the list from scratch on each Init: the old rows are destroyed, new ones are built
 * section by section, and the result is arranged and scrolled to its start. A row receives only
 * its index and reads the rest from the manager.
 */
#include "game/meta/achievements/AchievementPopup.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/achievements/UIAchievement.h"

namespace ragtag {
namespace {

enum class Section { Claimable, Open, Paid };

Section SectionOf(const AchievementState& state) {
    if (!state.Achieved) return Section::Open;
    return state.Collected ? Section::Paid : Section::Claimable;
}

}  // namespace

void AchievementPopup::Init(const UIArgs&) {
    Entity& scrollContent = scrollRect->content->GetEntity();
    while (!scrollContent.Children().empty()) scrollContent.Children().back()->Destroy();

    const auto& states = AchievementManager::Instance().States;
    // Caps the range at the states that exist: an end of 50 with 30 states stops at 29.
    const int end = std::min(endAchievementID, static_cast<int>(states.size()));
    // One pass per section, so the manager's order is kept within each.
    for (const Section section : {Section::Claimable, Section::Open, Section::Paid}) {
        for (int i = startAchievementID; i < end; ++i) {
            if (SectionOf(states[i]) == section)
                scrollContent.BuildChild("Row", rowTemplate).Get<UIAchievement>()->Set(i);
        }
    }
    scrollContent.Get<GridLayout>()->Arrange();
    scrollRect->ScrollToStart();
}

}  // namespace ragtag
