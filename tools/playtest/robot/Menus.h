/// The robot's finger on the screens: it answers popups and ads, and spends its money at home.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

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
    using Names = std::initializer_list<std::string_view>;
    enum Frequency { Always, OncePerLevel };

    /// Taps the first of them that can be tapped, if any.
    bool TapAny(Names names, Frequency frequency = Always);
    bool TapForAd(Names names, Frequency frequency = Always) {
        return habits.watchesAds && TapAny(names, frequency);
    }
    /// False when the popup has nothing more that the robot wants.
    bool TakeOffer(std::string_view path);
    /// Drags the list until the control is in view.
    bool ScrollTo(std::string_view list, std::string_view name);

    bool TakeCard();
    bool FollowLesson();
    bool OpenRewards();
    bool Recruit();
    bool Upgrade();

    GameHarness& game;
    Habits habits;
    std::string lastPopup;
    /// Level indices and the names of controls.
    std::set<std::pair<int, std::string>> tappedOnce;
};

}  // namespace ragtag
