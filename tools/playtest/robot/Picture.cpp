/*
 * Collects coloured marks for one moment of a level and passes them with a caption to
 * `SaveLevelPicture`. The view, the zombies and the squad are read live from the running level,
 * while the leader, the way and the goal come from the pilot, so these are as old as its last act.
 * Nothing here changes the level or the pilot.
 */
#include "playtest/robot/Picture.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/room/RoomController.h"
#include "harness/LevelPicture.h"
#include "playtest/robot/Pilot.h"

namespace ragtag {
namespace {

constexpr Color ViewColor = Color::Hex(0xffffff, 0.5f);
constexpr Color MemberColor = Color::Hex(0x4fc3f7);
constexpr Color LeaderColor = Color::Hex(0xffeb3b);
constexpr Color EnemyColor = Color::Hex(0xff1744);
constexpr Color RouteColor = Color::Hex(0x00e676);
constexpr Color GoalColor = Color::Hex(0xe040fb);

PictureMark Outline(const Rect& box, Color color) {
    // The first corner comes again at the end to close the line: a box from (0, 0) to (4, 3) gives
    // (0, 0), (4, 0), (4, 3), (0, 3), (0, 0).
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}, box.min}, color, 0.1f};
}

}  // namespace

void SavePictureOfPlay(const std::string& path, const Pilot& pilot) {
    std::vector<PictureMark> marks{Outline(Camera::Main()->ViewRect(), ViewColor)};
    for (const auto& enemy : PhaseManager::Instance().CurrentRoom().LivingEnemies())
        marks.push_back({{enemy->Position()}, EnemyColor, 0.5f});
    for (const auto& member : ZombieModeManager::Instance().listPlayerAlive)
        marks.push_back({{member->Position()}, MemberColor, 0.5f});

    std::string goal = "no goal";
    if (const auto& route = pilot.Plans().CurrentRoute()) {
        PictureMark way{{pilot.Leader()}, RouteColor};
        // A route holds its corners last first, so they are read backwards: corners {C, B, A} are
        // drawn as leader, A, B, C, goal.
        way.points.insert(way.points.end(), route->corners.rbegin(), route->corners.rend());
        way.points.push_back(route->goal.position);
        marks.push_back(std::move(way));
        marks.push_back({{route->goal.position}, GoalColor, 0.8f});
        goal = fmt::format("goal {} at ({:.1f}, {:.1f}), way {:.1f} long", EnumName(route->goal.kind),
                           route->goal.position.x, route->goal.position.y, route->length);
    }
    // This stays at its default position until the pilot has acted on a first look.
    marks.push_back({{pilot.Leader()}, LeaderColor, 0.7f});

    const auto& phase = PhaseManager::Instance();
    SaveLevelPicture(
        path, marks,
        fmt::format("{:.0f} s, leader at ({:.1f}, {:.1f}), {}; {} zombies left{}", Time::Now(),
                    pilot.Leader().x, pilot.Leader().y, goal, phase.CurrentRoom().LivingEnemies().size(),
                    phase.isCompletedAll ? ", level done" : ""));
}

}  // namespace ragtag
