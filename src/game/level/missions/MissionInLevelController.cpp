/// A mission's course, from waiting to its reward.
#include "game/level/missions/MissionInLevelController.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/SquadContact.h"
#include "game/combat/pickups/ItemIngameControllerBase.h"
#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/PoolingManager.h"
#include "game/level/missions/MissionIngameManager.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/level/parts/SeeThrough.h"
#include "game/services/VibrationManager.h"

namespace ragtag {
namespace {

constexpr int ShortestWait = 10;
constexpr int LongestWait = 20;
constexpr float LightsDelay = 0.25f;
constexpr float LitCircleAlpha = 0.15f;
constexpr float CircleFadeSpeed = 5;
constexpr float RewardInterval = 0.1f;
constexpr std::string_view Working = "Work";

// Types without a pool of their own give None, for which SpawnReward creates nothing.
NamePrefabPool RewardPool(ItemIngameType type) {
    switch (type) {
        case ItemIngameType::Coin:
            return NamePrefabPool::CoinIngame;
        case ItemIngameType::BuffHeal:
            return NamePrefabPool::BuffHealthItem;
        case ItemIngameType::BuffSpeed:
            return NamePrefabPool::BuffSpeedItem;
        default:
            return NamePrefabPool::None;
    }
}

}  // namespace

void MissionInLevelController::OnStart() {
    currentMissionIngameInfo = MissionIngameData::InfoOf(missionIngameName);
    const bool isRescue = missionType == MissionType::Rescue;
    missionObjects[0]->SetActive(isRescue);
    missionObjects[1]->SetActive(!isRescue);
    // A cage is filled with its captive; an object begins with its "not available" look.
    isRescue ? FillCage() : SetSpriteForMission(false, false);
    timeCompleteMission = GameConfiguration::TimeDoingMission;
    DisableStatusMission();
    // Added at the start, so the manager hears of the completion through the same event as later
    // listeners.
    AddCompletedEvent({*this, [this] { MissionIngameManager::Instance().CompleteMission(*this); }});
    // Must be read before ResetProgress, which sets the width to 0 and would lose the full size.
    // Without a size on the renderer the default stays.
    maxSizeFill = fillProgressDoingMissionImage->size.value_or(maxSizeFill);
    ResetProgress();
    displayRangeCharacterTriggerMissionSpriterender->color = Color::White().WithAlpha(0);
}

float MissionInLevelController::GetDistance(float x, float y) const {
    // Measured from half a unit above the mission's origin.
    return Distance(Position() + Vec2{0, 0.5f}, {x, y});
}

void MissionInLevelController::ActiveStatusMission(bool dontWait) { StartRoutine(Activate(dontWait)); }

Routine MissionInLevelController::Activate(bool dontWait) {
    // The upper bound of the range is excluded, so the + 1 lets the wait reach 20 seconds.
    if (!dontWait) co_await Seconds(Random::Range(ShortestWait, LongestWait + 1));
    colliderTriggerCharacter->SetEnabled(true);
    if (missionType == MissionType::Electronic) DarkModeControl::Instance().SetDarkTheme(LightsDelay);
    // Has to be set before ActiveWaypoint, which does nothing while the mission is inactive.
    isMissionActivate = true;
    arrowObj->SetActive(true);
    ActiveWaypoint(true);
    SetSpriteForMission(true, false);
}

void MissionInLevelController::DisableStatusMission() {
    colliderTriggerCharacter->SetEnabled(false);
    arrowObj->SetActive(false);
    ActiveWaypoint(false);
}

void MissionInLevelController::ActiveWaypoint(bool active) {
    if (isMissionActivate) waypoint->SetActive(active);
}

void MissionInLevelController::OnTriggerEnter(Collider& other) {
    // Strangers are sorted out before the flag is touched. The first squad member in raises it,
    // and others who follow while it is up change nothing.
    if (!IsSquadMember(other) || std::exchange(isMissionTrigger, true)) return;
    FadeCircle(LitCircleAlpha);
    // The controller does not begin the work itself; it reports to the manager, and only if the
    // mission is neither under way nor done.
    if (CanDoingMission()) MissionIngameManager::Instance().CheckActiveMission(*this);
}

void MissionInLevelController::OnTriggerExit(Collider& other) {
    if (!IsSquadMember(other) || !std::exchange(isMissionTrigger, false)) return;
    FadeCircle(0);
    if (CanDoingMission()) MissionIngameManager::Instance().CheckDisableMission(*this);
}

void MissionInLevelController::FadeCircle(float alpha) {
    SpriteRenderer& circle = *displayRangeCharacterTriggerMissionSpriterender;
    Tween::Kill(circle);
    // Starts from the alpha now shown, so a fade can be reversed midway. At speed 5, going from 0
    // to 0.15 takes 0.03 seconds.
    Tween::Value(circle, circle.color.a, alpha, CircleFadeSpeed,
                 [&circle](float value) { circle.color.a = value; })
        .SpeedBased()
        .SetEase(Ease::Linear);
}

// Runs under a fixed name, so that CancelMission can stop it and a second call starts over instead
// of adding another timer.
void MissionInLevelController::DoingMission() { RestartRoutine(Working, Work()); }

Routine MissionInLevelController::Work() {
    isMissionDoing = true;
    ResetProgress();
    progressObj->SetActive(true);
    SpriteRenderer& fill = *fillProgressDoingMissionImage;
    // The bar and the wait below share one duration, so the bar is full as the mission completes.
    // Leaving the bar to finish by itself has no effect on the outcome; the wait decides.
    Tween::Value(fill, 0, maxSizeFill.x, timeCompleteMission, [&fill](float width) {
        fill.size->x = width;
    }).SetEase(Ease::Linear);
    co_await Seconds(timeCompleteMission);
    CompleteMission();
}

void MissionInLevelController::ResetProgress() {
    // The tween goes first, or it would write its own width over the reset.
    Tween::Kill(*fillProgressDoingMissionImage);
    fillProgressDoingMissionImage->size = Vec2{0, maxSizeFill.y};
    progressObj->SetActive(false);
}

void MissionInLevelController::CancelMission() {
    StopRoutine(Working);
    isMissionDoing = false;
    ResetProgress();
}

void MissionInLevelController::CompleteMission() {
    // Makes completion happen once: a further call would repeat the popup, the event and the
    // hero's joining.
    if (std::exchange(isMissionCompeted, true)) return;
    VibrationManager::Instance().Vibrate(HapticType::MediumImpact);
    // Must come before isMissionActivate is cleared, because ActiveWaypoint ignores calls for an
    // inactive mission and the waypoint would stay up.
    DisableStatusMission();
    // Also serves for a finished mission: it ends the timer, clears the working flag and hides the
    // bar.
    CancelMission();
    isMissionActivate = false;
    FadeCircle(0);
    SetEnabled(false);
    // What is left of it is no goal, and the controls need not make way for it.
    sight->SetEnabled(false);

    // Lifts the darkness that Activate brought on for this kind of mission.
    if (missionType == MissionType::Electronic) DarkModeControl::Instance().CloseDark(LightsDelay);
    missionType == MissionType::Rescue ? BreakCage() : SetSpriteForMission(true, true);
    ShowCompletion();
    // Does not wait for the popup to be closed, unlike the completed event.
    if (charConfig) JoinSquad();
}

void MissionInLevelController::ShowCompletion() {
    // Without the popup the event fires at once; with it, the event is handed over as the closing
    // callback.
    if (!showPopupTaskCompleted) return missionCompletedEvent();
    const Callback<> onClosed{*this, [this] { missionCompletedEvent(); }};
    CanvasManager::Push(GlobalUIInfo::MissionIngamePopup,
                        {missionType, currentMissionIngameInfo, onClosed, charConfig});
}

void MissionInLevelController::AddCompletedEvent(Callback<> callback) {
    if (callback) missionCompletedEvent.Add(std::move(callback));
}

void MissionInLevelController::RewardCompletedMission() {
    if (!isRewardCompleted) return;
    // Each reward has its own routine, so different kinds appear side by side. A valueSpawn of 5
    // brings its items at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
    for (const MissionIngameRewardCompleted& reward : listReward) StartRoutine(SpawnReward(reward));
}

// Takes the reward by value, as the routine goes on after the caller's loop has ended.
Routine MissionInLevelController::SpawnReward(MissionIngameRewardCompleted reward) {
    const NamePrefabPool pool = RewardPool(reward.itemType);
    // Coins are sent to the very point where they appear, the other items to the mission's own
    // position.
    const Vec2 towards = reward.itemType == ItemIngameType::Coin ? centerPoint->Position() : Position();
    for (int i = 0; i < reward.valueSpawn; ++i) {
        if (pool != NamePrefabPool::None)
            Spawn<ItemIngameControllerBase>(pool, centerPoint->Position())
                .EffectMoveItem(towards.x, towards.y);
        co_await Seconds(RewardInterval);
    }
}

}  // namespace ragtag
