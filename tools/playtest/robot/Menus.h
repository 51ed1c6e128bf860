/// The robot's finger on the screens: it answers popups and ads, and spends its money at home.
#pragma once

#include <initializer_list>
#include <string_view>

#include "playtest/robot/Habits.h"

namespace ragtag {

class GameHarness;

class Menus {
public:
    Menus(GameHarness& game, Habits habits) : game(game), habits(habits) {}

    /// An ad or a popup is in the way.
    bool IsInterrupted() const;
    /// Takes one step towards being rid of it.
    void Answer();
    /// Claims, recruits and upgrades, and then taps PLAY. It returns early when a popup opens by itself.
    void VisitHome();

private:
    /// Taps the first of them that can be tapped, if any.
    bool TapAny(std::initializer_list<std::string_view> names);
    bool TapForAd(std::string_view name) { return habits.watchesAds && TapAny({name}); }
    void AnswerPopup(std::string_view path);
    /// Drags the list until the control is in view.
    bool ScrollTo(std::string_view list, std::string_view name);

    bool FollowLesson();
    bool OpenRewards();
    bool Recruit();
    bool Upgrade();

    GameHarness& game;
    Habits habits;
    /// It watches one ad for a second chance in each level, not one after the other.
    int revivedInLevel = -1;
    int claimedInLevel = -1;
};

}  // namespace ragtag
