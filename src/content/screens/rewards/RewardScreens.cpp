/*
 * Pairs five popup ids with the functions that build their screens, so that a popup can be opened
 * by id without its caller knowing the builder.
 */
#include "content/screens/rewards/RewardScreens.h"

#include "content/screens/kit/Kit.h"

namespace ragtag {

void RegisterRewardScreens() {
    RegisterScreen(GlobalUIInfo::IAPShopPopup, BuildShopScreen);
    RegisterScreen(GlobalUIInfo::SpinPopup, BuildSpinScreen);
    RegisterScreen(GlobalUIInfo::LotteryPopup, BuildLotteryScreen);
    RegisterScreen(GlobalUIInfo::PersonalPopup, BuildPersonalScreen);
    RegisterScreen(GlobalUIInfo::DailyRewardPopup, BuildDailyRewardScreen);
}

}  // namespace ragtag
