/// Shows one achievement, as a row of the list or as a notice, and claims its reward.
#pragma once

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/meta/achievements/Achievement.h"

namespace ragtag {

class Button;

class UIAchievement : public Component {
public:
    Ref<UIText> Title;
    Ref<UIImage> Icon;
    Ref<UIText> Percent;
    Ref<UIImage> ProgressBar;
    const Sprite* progressBarNotComplete = nullptr;
    const Sprite* progressBarComplete = nullptr;

    // A notice has none of these.
    /// What slides away on a claim.
    Ref<Entity> Content;
    Ref<UIText> Description;
    Ref<UIImage> OverlayIcon;
    Ref<Entity> SpoilerOverlay;
    Ref<UIText> SpoilerText;
    Ref<Entity> RewardContent;
    Ref<Entity> AfterRewardContent;
    Ref<UIText> RewardValue;
    Ref<UIImage> RewardIcon;
    Ref<Button> ClaimButton;

    /// Shows the achievement at that place in the manager's list as it stands now.
    void Set(int achievementIndex);
    void Claim();

private:
    void ShowProgress(const AchievementInfromation& design, const AchievementState& state);
    void ShowDetails(const AchievementInfromation& design, const AchievementState& state);
    Routine SlideToEnd();

    int index = 0;
};

}  // namespace ragtag
