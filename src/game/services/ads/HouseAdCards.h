/// What the house ad network shows: a banner and a full-screen card, each with a gameplay tip.
#pragma once

#include "game/framework/BaseUIMenu.h"
#include "platform/ads/AdProvider.h"

namespace ragtag {

class HouseAdProvider;
class UIImage;
class UIText;

/// The widgets that a tip is written into.
struct TipWidgets {
    void ShowNextTip() const;

    Ref<UIImage> icon;
    Ref<UIText> title;
    Ref<UIText> text;
};

/// Moves on to another tip now and then.
class HouseBanner : public Component {
public:
    void Show(bool atTop);
    void OnEnable() override { StartRoutine(RotateTips()); }

    TipWidgets tip;

private:
    Routine RotateTips();
};

/// A rewarded card pays after a short wait and may be closed early for nothing. The others close on any tap.
class HouseAdCard : public BaseUIComp {
public:
    static constexpr float SecondsToReward = 3;

    void Show(AdFormat format, HouseAdProvider& network);
    void OnClosed() override;

    TipWidgets tip;
    /// Covers the screen, to close on a tap.
    Ref<Entity> tapToClose;
    /// The wait for the reward, with the button that gives up.
    Ref<Entity> countdown;
    Ref<UIImage> countdownGauge;
    Ref<UIText> countdownText;
    Ref<Entity> collectButton;

private:
    Routine CountDown();

    HouseAdProvider* provider = nullptr;
};

/// Lends the two to the platform's ad provider, if that is the house one.
class HouseAdCards : public Component {
public:
    void OnCreate() override;

    Ref<HouseBanner> banner;
    Ref<HouseAdCard> card;
};

}  // namespace ragtag
