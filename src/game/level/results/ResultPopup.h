/// What the win and the lose screen share: the level's time and score, and the hero who stands beside them.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class HeroFigure;
class UIText;

class ResultPopup : public BaseUIMenu {
public:
    Ref<UIText> levelText;
    Ref<UIText> txt_SuvialTime;
    Ref<UIText> txt_Score;
    Ref<HeroFigure> hero;

protected:
    static constexpr int FlyingIcons = 10;
    static constexpr float IconStartScale = 0.6f;

    /// For analytics: counted from 1, and one past the last level for a player who has won them all.
    static int LevelNumber();
    /// Also records a best score.
    void ShowSummary();
    /// Leaves the hero or skin that was won in the level for the home screen to offer.
    static void HandOnPrizes();
};

}  // namespace ragtag
