/// Offers a fallen squad a way back for an ad, for five seconds.
#pragma once

#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class UIImage;
class UIText;

class RevivePopup : public BaseUIMenu {
public:
    static constexpr int timeCountDown = 5;

    Ref<UIText> txt_CountDown;
    /// Empties along with the count.
    Ref<UIImage> dial;
    /// The way to decline, which comes late.
    Ref<Entity> closeBtn;

    void OnEnable() override;
    void OnClosed() override;

    void ClickBtnRevive();
    void ClickBtnNothank();

private:
    Routine CountDown();
    void StopCountDown();
    void Revive();
    void GiveUp();

    int secondsLeft = timeCountDown;
    bool isAwaitingAd = false;
    bool isReviveEarned = false;
};

}  // namespace ragtag
