#include "game/level/parts/Waypoint.h"

#include "engine/core/AppLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ragtag {
namespace {

/// Layout units a second. A badge dodges at once, but glides back, so that it does not flicker at a corner.
constexpr float ReturnSpeed = 1500;
/// Between the middles of two badges, whose arrows point the same way when they meet.
constexpr float BadgeSpacing = 1.3f * Waypoint::Radius;

struct Enabled {
    /// Oldest first.
    std::vector<Ref<Waypoint>> waypoints;
    std::vector<Ref<WaypointObstacle>> obstacles;
};

/// How far from the middle of the screen a line in that direction enters the area, which it is known to meet.
float EntryDistance(Vec2 direction, const Rect& area) {
    const auto along = [](float step, float low, float high) {
        return step == 0 ? 0 : (step > 0 ? low : high) / step;
    };
    return std::max(along(direction.x, area.min.x, area.max.x), along(direction.y, area.min.y, area.max.y));
}

float EdgeDistance(Vec2 direction) {
    const Vec2 reach = ScreenRect().Expanded(-Waypoint::Radius).max;
    return 1 / std::max(std::abs(direction.x) / reach.x, std::abs(direction.y) / reach.y);
}

}  // namespace

void Waypoint::OnEnable() {
    AppLocal<Enabled>().waypoints.emplace_back(*this);
    badge->SetActive(false);
    OnLateFrame();
}

void Waypoint::OnDisable() { std::erase(AppLocal<Enabled>().waypoints, this); }

void Waypoint::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || camera->ViewRect().Contains(Position())) return badge->SetActive(false);

    const Vec2 direction = WorldToLayout(Position()).Normalized();
    const float edge = EdgeDistance(direction);
    distance = badge->IsActiveSelf() ? std::min(edge, distance + ReturnSpeed * Time::RealDelta()) : edge;
    distance = ClearDistance(direction);
    badge->SetActive(true);
    badge->SetPosition(LayoutToWorld(direction * distance));
    arrow->SetRotation(direction.Angle());
}

/// The greatest distance, up to the present one, at which nothing covers the badge.
float Waypoint::ClearDistance(Vec2 direction) const {
    float clear = distance;
    float previous = 0;
    const auto dodge = [&](const Rect& area) {
        if (area.Contains(direction * clear)) clear = std::clamp(EntryDistance(direction, area), 0.0f, clear);
    };
    // Leaving one obstacle may lead into another.
    while (std::exchange(previous, clear) != clear) {
        for (const WaypointObstacle* obstacle : AppLocal<Enabled>().obstacles) {
            if (obstacle) dodge(RectOf(*obstacle).ScreenBounds().Expanded(Radius));
        }
        for (const Waypoint* older : AppLocal<Enabled>().waypoints) {
            if (older == this) break;
            if (!older || !older->badge->IsActiveSelf()) continue;
            const Vec2 place = WorldToLayout(older->badge->Position());
            dodge(Rect{place, place}.Expanded(BadgeSpacing));
        }
    }
    return clear;
}

void WaypointObstacle::OnEnable() { AppLocal<Enabled>().obstacles.emplace_back(*this); }
void WaypointObstacle::OnDisable() { std::erase(AppLocal<Enabled>().obstacles, this); }

bool WaypointObstacle::Covers(const Rect& area) {
    return std::ranges::any_of(AppLocal<Enabled>().obstacles, [&](const WaypointObstacle* obstacle) {
        return obstacle && RectOf(*obstacle).ScreenBounds().Overlaps(area);
    });
}

void ClearOfDisplay::OnLateFrame() {
    const Rect bounds = label->Bounds();
    const Vec2 corner = WorldToLayout(bounds.min);
    label->SetEnabled(!WaypointObstacle::Covers(Rect{corner, corner}.Including(WorldToLayout(bounds.max))));
}

}  // namespace ragtag
