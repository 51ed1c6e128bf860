/// The level's missions, and the one that the squad is doing.
#pragma once

#include <vector>

#include "game/framework/Singletons.h"

namespace ragtag {

class MissionInLevelController;

/// The main scene holds one.
class MissionIngameManager : public SingletonComponent<MissionIngameManager> {
public:
    std::vector<Ref<MissionInLevelController>> totalListMissionInLevelControl;
    /// Those that are not completed.
    std::vector<Ref<MissionInLevelController>> listRestMissionInLevelControl;
    int totalMissionLevel = 0;
    Ref<MissionInLevelController> currentMissionDoingControl;
    /// The mission whose circle a squad member entered last.
    Ref<MissionInLevelController> missionTriggerControl;

    void StartFindMission();
    void CheckActiveMission(MissionInLevelController& mission);
    void CheckDisableMission(const MissionInLevelController& mission);
    /// Starts the mission that the squad stands at.
    void DoingMission();
    bool CanDoingMission() const;
    /// Cancels the mission in progress.
    void RemoveCurrentMission();
    /// Counts the mission towards the level's goal.
    void CompleteMission(const MissionInLevelController& mission);
    bool AllMissionCompleted() const { return listRestMissionInLevelControl.empty(); }
};

}  // namespace ragtag
