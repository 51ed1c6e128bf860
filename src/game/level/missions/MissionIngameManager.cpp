/*
 * Tracks which missions are left, which one a squad member stands at and which one is being done.
 * Entering a circle sets the trigger and tries to start that mission; completing it takes it off
 * the rest list, whose emptiness means that all are done.
 */
#include "game/level/missions/MissionIngameManager.h"

#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/services/analytics/TrackingManager.h"

namespace ragtag {

// Until this has run, the rest list is empty and `AllMissionCompleted` returns true, as it also
// does for a level without missions.
void MissionIngameManager::StartFindMission() {
    totalListMissionInLevelControl.clear();
    Scene::ForEach<MissionInLevelController>(
        [this](MissionInLevelController& mission) { totalListMissionInLevelControl.emplace_back(mission); });
    listRestMissionInLevelControl = totalListMissionInLevelControl;
    totalMissionLevel = static_cast<int>(totalListMissionInLevelControl.size());
}

void MissionIngameManager::CheckActiveMission(MissionInLevelController& mission) {
    TrackingManager::Instance().TrackScreenFollow(AnalyticID::ScreenID::UI_Play,
                                                  AnalyticID::ButtonID::Button_Mission);
    missionTriggerControl = mission;
    DoingMission();
}

void MissionIngameManager::CheckDisableMission(const MissionInLevelController& mission) {
    // Circles can be left late: after entering A and then B, leaving A must not clear B.
    if (missionTriggerControl == &mission) missionTriggerControl = nullptr;
}

bool MissionIngameManager::CanDoingMission() const {
    const auto& level = ZombieModeManager::Instance();
    return !level.isWin && !level.isLose;
}

// The checks come before the cancelling, so a refused start leaves the mission in progress alone.
void MissionIngameManager::DoingMission() {
    if (!CanDoingMission() || !missionTriggerControl || !missionTriggerControl->CanDoingMission()) return;
    RemoveCurrentMission();
    currentMissionDoingControl = missionTriggerControl;
    currentMissionDoingControl->DoingMission();
    GamePlayUI::Instance().DisableMissionIngame();
}

void MissionIngameManager::RemoveCurrentMission() {
    if (currentMissionDoingControl) currentMissionDoingControl->CancelMission();
    currentMissionDoingControl = nullptr;
}

void MissionIngameManager::CompleteMission(const MissionInLevelController& mission) {
    ++ZombieModeManager::Instance().usedMissionCount;
    PhaseManager::Instance().MissionRoomCompleted();
    std::erase(listRestMissionInLevelControl, &mission);
    // Cleared without `CancelMission`, so that a later start does not cancel a finished mission.
    currentMissionDoingControl = nullptr;
    GamePlayUI::Instance().CompletedMissionIngame();
}

}  // namespace ragtag
