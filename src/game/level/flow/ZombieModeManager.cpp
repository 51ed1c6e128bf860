/// The level's course: from play to a win or a loss, and back through a revive.
#include "game/level/flow/ZombieModeManager.h"

#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/missions/MissionIngameManager.h"
#include "game/level/parts/CameraController.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr float WinScreenDelay = 1;
constexpr float ReviveScreenDelay = 2;

/// The settings may have opened in this very frame. They only end their pause when the player closes them.
void CloseEveryPopup(Component& level) {
    CanvasManager::PopAllLayer(eUILayer::Popup);
    if (Time::Scale() == 0) PostEvent(EventID::ContinueGame, &level);
}

}  // namespace

void ZombieModeManager::OnCreate() {
    SingletonComponent::OnCreate();
    // The base call can leave this component destroyed. It must then register no listeners, or
    // events would be handled by an object that is going away.
    if (IsDestroyed()) return;
    RegisterListener(EventID::PlayerDead, {*this, &ZombieModeManager::OnPlayerDead});
    RegisterListener(EventID::Win, {*this, &ZombieModeManager::Win});
    RegisterListener(EventID::Lose, {*this, &ZombieModeManager::Lose});
    RegisterListener(EventID::UpdateSetting, {*this, &ZombieModeManager::ChangeJoystick});
    RegisterListener(EventID::PlayerRevive, {*this, &ZombieModeManager::BeNormal});
    RegisterListener(EventID::ShowPopupMuteAudioGameplay, {*this, &ZombieModeManager::MuteAudioForPopup});
    RegisterListener(EventID::ClosePopupUnMuteAudioGameplay,
                     {*this, &ZombieModeManager::CheckPopupCloseEnableAudio});
    // A screen that was still open when the last scene ended must not silence this one.
    Statics().isMuteAudioShowPopup = false;
    CanvasManager::Init(GlobalUIInfo::UIDefaultPath, GlobalUIInfo::GameplayMenu);
    if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BGMenu");
}

void ZombieModeManager::OnStart() {
    floatingJoystick = GamePlayUI::Instance().floatingJoystick;
    fixedJoystick = GamePlayUI::Instance().fixedJoystick;
    ChangeJoystick();
    CameraController::Instance().SetFollowPlayer(*centralPosCharacter);
    DarkModeControl::Instance().FollowCharacter(*centralPosCharacter);

    const int level = GameData::I()->CurrentLevel();
    // Stores the current level and compares the one stored before. Replaying the same level keeps
    // its count of losses, and a change of level resets it.
    if (std::exchange(Statics().lastLevelPlay, level) != level) ResetCountLose();
}

void ZombieModeManager::PlayGame() {
    // The exchange returns the old value, so a second call ends here and does not start the
    // mission search again.
    if (std::exchange(isPlayGame, true)) return;
    MissionIngameManager::Instance().StartFindMission();
    SetAllCharacterStatus(true);
    isJoystickMove = true;
    GamePlayUI::Instance().SetScore(score);
}

void ZombieModeManager::ResetAll() {
    isPlayGame = isWin = isLose = false;
    coinCollect = boomCollect = 0;
}

void ZombieModeManager::OnPlayerDead(const Event& event) {
    // Remembers the latest dead member, the one that `Revive` brings back. An event without a
    // component leaves the earlier one in place.
    if (const auto* member = event.Param<Component*>())
        characterDeadFinal = dynamic_cast<CharacterZombieBase*>(*member);
    CheckCharacterDead();
}

void ZombieModeManager::CheckCharacterDead() {
    if (isLose) return;
    // The dead member must have left `listPlayerAlive` before this runs, or the last death would
    // be taken for one with survivors.
    if (listPlayerAlive.empty()) return PostEvent(EventID::Lose, this);
    if (!isCheer) StartRoutine("Cheer", Cheer());
}

/// The survivors rally a moment after a death, at most once in three seconds.
Routine ZombieModeManager::Cheer() {
    isCheer = true;
    co_await Seconds(1);
    // The rest of the squad may have fallen during the second before the sound.
    if (!listPlayerAlive.empty()) PlaySound("Cheer");
    co_await Seconds(2);
    isCheer = false;
}

void ZombieModeManager::Win() {
    StopAllRoutines();
    if (isWin || isLose) return;
    // Set before the screen is shown, so that for the length of the delay `CheckWin` and
    // `IsCanSpawnCharacterTeamate` already treat the level as decided.
    isWin = true;
    for (const auto& member : listPlayer) member->Win();
    lockOnObj->SetActive(false);
    CallAfter("ShowWin", WinScreenDelay, [this] { ShowWin(); });
}

void ZombieModeManager::ShowWin() {
    CloseEveryPopup(*this);
    // The skin popup needs both a newly unlocked skin and the free flag. Otherwise the plain win
    // popup opens.
    if (isNewHaveSkinUnlock && isFreeSkin) {
        CanvasManager::Push(GlobalUIInfo::NewUnlockItemPopup, {idCharForSkin, idNewSkinUnlock, true});
    } else {
        CanvasManager::Push(GlobalUIInfo::WinPopup);
    }
}

void ZombieModeManager::Lose() {
    StopAllRoutines();
    // The cheer that was cut short would otherwise block every later one.
    isCheer = false;
    if (isLose || isWin) return;
    isLose = true;
    // Empties the full squad list. `Revive` puts its member back through `AddPlayerToList`.
    listPlayer.clear();
    for (const auto& member : listPlayerAlive) member->Lose();
    lockOnObj->SetActive(false);
    CallAfter("ShowLose", ReviveScreenDelay, [this] { ShowLose(); });
}

void ZombieModeManager::ShowLose() {
    CloseEveryPopup(*this);
    CanvasManager::Push(GlobalUIInfo::RevivePopup);
}

void ZombieModeManager::Revive() {
    characterDeadFinal->Revive();
    // The member rejoins before the survivors are told to follow and before the revive event, so
    // `BeNormal` and the gate walk deal with a squad that includes it.
    AddPlayerToList(*characterDeadFinal);
    for (const auto& member : listPlayerAlive) member->FollowNotDead();
    // Cleared before the goal is checked below, because `CheckWin` returns at once while either
    // flag is set, and a bonus level whose time ran out could not be won.
    isWin = isLose = false;
    PostEvent(EventID::PlayerRevive, this);
    PhaseManager::Instance().CheckCompletedAll();
    // `Lose` stopped the routine that waits at the gate, so a walk that had begun must be started
    // afresh.
    ResumeGateWalk();
}

// Sets each member's damage, critical damage and shooting speed back to the values for its saved
// level. A member without a config, saved data or matching row keeps what it has.
void ZombieModeManager::BeNormal() {
    Log::Info("Normal State !!");
    for (const auto& member : listPlayer) {
        const CharConfig* config = GameData::I()->GetConfigCharacterByType(member->type);
        const CharacterData* saved = config ? GameData::I()->GetCharacterData(config->id) : nullptr;
        if (!saved) continue;
        const auto& rows = config->characterStatsBaseData.characterStatsInfos;
        // Searched by the level stored in the row, not by position: a character saved at level 3
        // takes the row marked 3, wherever it stands.
        const auto row = std::ranges::find(rows, saved->level, &CharacterStatsInfo::level);
        if (row == rows.end()) continue;
        member->SetDameShoot(row->damage);
        member->SetPercentCriticalDamage(row->percentCriticalDamage);
        member->SetShootSpeed(row->shootSpeed);
    }
}

void ZombieModeManager::SetAllCharacterMoveCenterGateComplete(Entity& gate) {
    // Kept so that a revive can send the squad on to the same gate. While it is null, no walk has
    // begun.
    enteredGate = gate;
    for (const auto& member : listPlayerAlive) member->SetBotMoveToPos(gate);
    // Restarting keeps a single routine waiting for the arrivals, so a repeated call does not ask
    // for the win twice.
    RestartRoutine("WaitCharacterTeleted", WaitCharacterTeleted());
}

/// The joystick is off from the first step towards the gate, so a squad that fell on the way must walk on.
void ZombieModeManager::ResumeGateWalk() {
    if (!enteredGate) return;
    // Arrivals from before the fall must not count again. If three had gone through and one member
    // is revived, 3 >= 1 would win the level before it took a step.
    countCharacterTeleted = 0;
    SetAllCharacterMoveCenterGateComplete(*enteredGate);
}

Routine ZombieModeManager::WaitCharacterTeleted() {
    // Compared with the living at each check, so a death on the way lowers the number needed: five
    // set out, one falls, and four arrivals are enough.
    co_await Until([this] { return countCharacterTeleted >= std::ssize(listPlayerAlive); });
    PhaseManager::Instance().CheckWin();
}

void ZombieModeManager::CheckCountLose() {
    // A loss is counted only for the level that `OnStart` last recorded, so the total never mixes
    // two levels.
    if (Statics().lastLevelPlay == GameData::I()->CurrentLevel()) ++Statics().totalCountLoseWithLevel;
}

void ZombieModeManager::MuteAudioForPopup() {
    Statics().isMuteAudioShowPopup = true;
    PostEvent(EventID::ChangeAudioFollowPopup, this);
}

void ZombieModeManager::CheckPopupCloseEnableAudio() {
    // Closing one popup must not bring the sound back while the character or shop popup is still
    // open.
    if (CanvasManager::IsPopupShow(GlobalUIInfo::CharacterPopup) ||
        CanvasManager::IsPopupShow(GlobalUIInfo::IAPShopPopup))
        return;
    Statics().isMuteAudioShowPopup = false;
    // Sent after the flag has changed, so that listeners who read it find the new state.
    PostEvent(EventID::ChangeAudioFollowPopup, this);
}

}  // namespace ragtag
