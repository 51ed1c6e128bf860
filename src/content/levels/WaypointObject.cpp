#include "content/levels/WaypointObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"
#include "game/level/parts/Waypoint.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {
namespace {

/// Makes the picture as large as `Waypoint::Radius` says.
constexpr float BadgeScale = 1.3f;

}  // namespace

Entity& AddWaypoint(Entity& owner, WaypointKind kind) {
    // In the order of the kinds.
    constexpr std::array marks{"mark_gate", "mark_mission", "mark_teammate", "mark_airdrop", "mark_zombies"};
    return owner.BuildChild("Waypoint", [&](Entity& root) {
        auto& waypoint = root.Add<Waypoint>();
        waypoint.kind = kind;
        waypoint.badge = root.AddChild("Badge");
        waypoint.badge->SetLocalScale(BadgeScale);
        waypoint.badge->Add<SpriteRenderer>(
            fmt::format("props/common/{}", marks.at(static_cast<size_t>(kind))), SortingLayer::UI, 1);
        waypoint.arrow = waypoint.badge->AddChild("Arrow");
        waypoint.arrow->Add<SpriteRenderer>("props/common/pointer", SortingLayer::UI);
        root.SetActive(false);
    });
}

Entity& AddGoalArrow(Entity& owner, Vec2 tip) {
    Entity& arrow = owner.AddChild("GoalArrow", tip);
    arrow.SetActive(false);
    auto& sprite = arrow.Add<SpriteRenderer>("props/common/goal_arrow", SortingLayer::UI, -1);
    arrow.Add<IdleBob>(Vec2{0, GoalArrowBob}, 0.9f);
    // Under the display's top row it would read as a part of the display.
    arrow.Add<ClearOfDisplay>().label = sprite;
    return arrow;
}

}  // namespace ragtag
