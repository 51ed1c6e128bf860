/// What must hold whatever the player does, beyond what every playtest checks. A breach is logged as an
/// error.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/levels/LevelPlan.h"
#include "engine/scene/Entity.h"
#include "game/savegame/GameDataSave.h"

namespace ragtag {

class PhaseManager;

/// What the game cannot know about itself.
struct Circumstances {
    bool isAdShowing = false;
    /// A finger or a key is down.
    bool isTouched = false;
};

class Invariants {
public:
    /// Several times a second.
    void Check(const Circumstances& circumstances);
    /// Just before the game is quit, and when it is up again.
    void BeforeRelaunch();
    void AfterRelaunch();

private:
    struct Progress {
        GameDataSave save;
        int achievements = 0;
        int achievementsClaimed = 0;
    };

    static Progress ReadProgress();
    void CheckProgress();
    void CheckScreens(const Circumstances& circumstances);
    void CheckLevelRuns(const Circumstances& circumstances);
    void CheckSquad();
    void CheckPlaces();
    void CheckPlace(const Entity& actor);

    /// Reports the breach once it has lasted for `grace` real seconds on end, and not again until it has
    /// ended. Each actor's breach lasts on its own: zombies of one kind that take turns in a wall, as
    /// leapers rise over it one after another, are not one zombie that stays there.
    void Forbid(bool isSo, std::string_view breach, double grace = 0, ObjectId actor = {});

    struct Breach {
        double since = 0;
        bool isReported = false;
        bool isCurrent = false;
    };
    struct BreachKey {
        std::string breach;
        std::uint32_t actorSlot = 0;
        std::uint32_t actorGeneration = 0;
        auto operator<=>(const BreachKey&) const = default;
    };
    std::map<BreachKey, Breach> breaches;
    int checks = 0;
    std::optional<Progress> progress;
    /// The floor plan, and the level that it was read for.
    LevelPlan plan;
    Ref<PhaseManager> plannedLevel;
};

}  // namespace ragtag
