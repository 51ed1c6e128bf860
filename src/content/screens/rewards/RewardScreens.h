/// The shop and the screens that give things away: the wheel, the lottery, the cards and the daily reward.
#pragma once

namespace ragtag {

class Entity;

void RegisterRewardScreens();

void BuildShopScreen(Entity& root);
void BuildSpinScreen(Entity& root);
void BuildLotteryScreen(Entity& root);
void BuildPersonalScreen(Entity& root);
void BuildDailyRewardScreen(Entity& root);

}  // namespace ragtag
