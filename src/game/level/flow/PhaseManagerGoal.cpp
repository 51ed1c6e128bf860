/// The two stages of a win: the goal opens the gate, and the squad walks through it.
#include "game/framework/EventDispatcher.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/room/GateCompletedController.h"
#include "game/level/room/RoomController.h"
#include "game/ui/common/AbbrevationUtility.h"

namespace ragtag {
namespace {

constexpr float maxTimePlayLevelBonus = 30;
constexpr float BonusWarningSeconds = 5;
constexpr std::string_view BonusCountdown = "CountdownTimeLevelBonus";

}  // namespace

// A room with zombies left fails for every type. Once it is clear, Normal and Bonus are done, Boss
// also needs its bosses defeated, and the other types need their missions completed.
bool PhaseManager::IsGoalReached() const {
    const RoomController& room = CurrentRoom();
    if (!room.IsTotalZombieOfRoomClear()) return false;
    if (levelType == LevelType::Normal || levelType == LevelType::Bonus) return true;
    return levelType == LevelType::Boss ? room.IsAllBossDefeated() : room.IsTotalMissionCompleted();
}

void PhaseManager::CheckCompletedAll() {
    // The flag lets the goal count once, so repeated calls do not open the gate again.
    if (!isCompletedAll && IsGoalReached()) {
        isCompletedAll = true;
        if (levelType != LevelType::Bonus) gateCompletedController->SetOpenGate(true);
    }
    // Asked every time: a bonus level that ended while the squad was down is won on the revive.
    if (levelType == LevelType::Bonus) CheckWin();
}

void PhaseManager::MissionRoomCompleted() {
    CurrentRoom().MissionCompleted();
    CheckCompletedAll();
}

void PhaseManager::SetGateInfoText(std::string_view text) {
    // Safe to call on a bonus level, where the gate is null and the text is dropped.
    if (gateCompletedController) gateCompletedController->SetInfoMissionText(text);
}

void PhaseManager::SetCharacterMoveGate() {
    gateCompletedController->SetGateCompleted();
    auto& level = ZombieModeManager::Instance();
    // The player loses control before the squad is sent to the gate. The win is asked for later,
    // when enough members have arrived.
    level.isJoystickMove = false;
    level.SetAllCharacterMoveCenterGateComplete(gateCompletedController->GetEntity());
}

void PhaseManager::CheckWin() {
    auto& level = ZombieModeManager::Instance();
    // Needs a reached goal and an undecided level, so calls that come too early or too late change
    // nothing.
    if (level.isWin || level.isLose || !isCompletedAll) return;
    // Only a boss level draws a skin. `isFreeSkin` is set before the Win event because `ShowWin`
    // reads it to choose its popup.
    if (const auto skin = levelType == LevelType::Boss ? level.DrawNewSkin() : std::nullopt) {
        level.isFreeSkin = false;
        level.SetNewSkinUnlock(skin->characterID, skin->skinID);
    }
    if (levelType == LevelType::Bonus) {
        // The level can also be won by clearing the room early, while the countdown is still
        // running.
        StopRoutine(BonusCountdown);
        PostEvent(EventID::LevelBonusTimeup, this);
    }
    PostEvent(EventID::Win, this);
}

void PhaseManager::StartBonusCountdown() {
    isLevelBonusTimeup = false;
    currentTimePlayLevelBonus = maxTimePlayLevelBonus;
    GamePlayUI::Instance().ActiveUILevelBonus();
    GamePlayUI::Instance().SetTimeText(AbbrevationUtility::AbbrevationTimeAuto(currentTimePlayLevelBonus));
    // Started under a name so that `CheckWin` can stop it, and restarted so that two countdowns
    // never share the same remaining time.
    RestartRoutine(BonusCountdown, CountdownTimeLevelBonus());
}

Routine PhaseManager::CountdownTimeLevelBonus() {
    auto& hud = GamePlayUI::Instance();
    // Counts 30 down in steps of one second, showing 29 first and 0 last. The warning effect plays
    // from 5 to 0, six times in all.
    while (currentTimePlayLevelBonus > 0) {
        co_await Seconds(1);
        currentTimePlayLevelBonus -= 1;
        hud.SetTimeText(AbbrevationUtility::AbbrevationTimeAuto(currentTimePlayLevelBonus));
        if (currentTimePlayLevelBonus <= BonusWarningSeconds) hud.EffectTimeTextTimeup();
    }
    // Running out of time counts as reaching the goal, whatever zombies are left in the room.
    isLevelBonusTimeup = isCompletedAll = true;
    CheckWin();
    // A delayed call, because the win has just stopped this routine.
    CallAfter(1, [&hud] {
        hud.SetTimeText("TIME UP");
        hud.SetColorTimeText(Color::Red());
    });
}

}  // namespace ragtag
