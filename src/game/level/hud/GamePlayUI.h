/// The display inside a level.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/framework/Singletons.h"
#include "game/level/room/WaveInfo.h"

namespace ragtag {

class Joystick;

class GamePlayUI : public SingletonComponent<GamePlayUI> {
public:
    Ref<Joystick> floatingJoystick;
    Ref<Joystick> fixedJoystick;

    void SetScore(int /*score*/) {}
    void ActiveZombieProgress(bool /*active*/) {}
    void SetItemUseSlot3(ItemIngameType type);
    void CheckZombieProgress(int current, int total);
    void SetUpBossProgress(const std::vector<BossInfor>& bosses);
    void CheckBossProgress(float current, float total);
    void ActiveBossNotifi(bool active, const BossInfor* boss = nullptr, Callback<> callBack = {});
    void ActiveKillTextEffect(std::string_view text);
    void CompletedMissionIngame();
    void DisableMissionIngame();
    void StartCountdown();
    void ActiveUILevelBonus();
    void SetTimeText(std::string_view text);
    void SetColorTimeText(Color color);
    void EffectTimeTextTimeup();
};

}  // namespace ragtag
