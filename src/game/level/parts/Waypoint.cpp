#include "game/level/parts/Waypoint.h"

#include <optional>

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/level/parts/SeeThrough.h"

namespace ragtag {
namespace {

/// At most this many places on each side of the straight way to the entity are tried.
constexpr int MostSteps = 12;
/// How far round the edge, in degrees, a pointer may slide to stay on it rather than stand in the room.
constexpr float MostSlide = 45;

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

/// From the edge inwards, the greatest distance at which no part of the display covers a badge.
float ClearDistance(Vec2 direction) {
    float clear = EdgeDistance(direction);
    float previous = 0;
    // Leaving one part of the display may lead into another.
    while (std::exchange(previous, clear) != clear) {
        for (const WaypointObstacle* obstacle : AppLocal<Enabled>().obstacles) {
            if (!obstacle) continue;
            const Rect area = RectOf(*obstacle).ScreenBounds().Expanded(Waypoint::Radius);
            if (area.Contains(direction * clear))
                clear = std::clamp(EntryDistance(direction, area), 0.0f, clear);
        }
    }
    return clear;
}

}  // namespace

void Waypoint::OnEnable() {
    AppLocal<Enabled>().waypoints.emplace_back(*this);
    badge->SetActive(false);
    alpha = 1;
    OnLateFrame();
}

void Waypoint::OnDisable() { std::erase(AppLocal<Enabled>().waypoints, this); }

void Waypoint::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera || IsGoalInView(camera->ViewRect())) return badge->SetActive(false);

    const Vec2 target = WorldToLayout(Position());
    const Vec2 place = Place(target);
    badge->SetActive(true);
    badge->SetPosition(LayoutToWorld(place));
    arrow->SetRotation((target - place).Angle());
    FadeOver(place);
}

void Waypoint::FadeOver(Vec2 place) {
    const float goal = InSight::AnyUnder(Rect{place, place}.Expanded(Radius)) ? SeeThrough::FadedAlpha : 1;
    const float step = SeeThrough::FadeSpeed * Time::RealDelta();
    alpha = std::clamp(goal, alpha - step, alpha + step);
    for (Entity* part : {badge.Get(), arrow.Get()})
        if (auto* sprite = part->Get<SpriteRenderer>()) sprite->color.a = alpha;
}

bool Waypoint::IsGoalInView(const Rect& view) const {
    const InSight* goal = GetEntity().Parent() ? GetEntity().Parent()->GetInChildren<InSight>() : nullptr;
    if (goal) return view.Overlaps(goal->WorldArea());
    return !isGoalCovered && view.Expanded(SeenMargin).Contains(Position());
}

/// The first place clear of the display and of older pointers, trying the straight way first and then
/// stepping round the edge to either side in turn. Where a control stands across the straight way, a place on
/// the screen's own edge a little to one side beats one held back in the room, where the fight is; but not
/// one so far round that its arrow, towards a goal just past the edge, would point back into the room.
Vec2 Waypoint::Place(Vec2 target) const {
    const Vec2 direction = target.Normalized();
    const float step = Spacing / EdgeDistance(direction) * RadToDeg;
    std::optional<Vec2> heldBack;
    Vec2 fallback;
    for (int tried = 0; tried <= 2 * MostSteps; ++tried) {
        const float turn = static_cast<float>((tried + 1) / 2 * (tried % 2 == 1 ? 1 : -1)) * step;
        const Vec2 way = Vec2::FromAngle(direction.Angle() + turn);
        const float distance = ClearDistance(way);
        const Vec2 place = way * distance;
        if (tried == 0) fallback = place;
        if (IsTaken(place)) continue;
        const bool pointsOut = Dot(target - place, place) > 0;
        if (distance >= EdgeDistance(way) - 1 && std::abs(turn) <= MostSlide && pointsOut) return place;
        if (!heldBack) heldBack = place;
    }
    return heldBack.value_or(fallback);
}

bool Waypoint::IsTaken(Vec2 place) const {
    for (const Waypoint* older : AppLocal<Enabled>().waypoints) {
        if (older == this) return false;
        if (older && older->badge->IsActiveSelf() &&
            Distance(WorldToLayout(older->badge->Position()), place) < Spacing)
            return true;
    }
    return false;
}

void WaypointObstacle::OnEnable() { AppLocal<Enabled>().obstacles.emplace_back(*this); }
void WaypointObstacle::OnDisable() { std::erase(AppLocal<Enabled>().obstacles, this); }

bool WaypointObstacle::Covers(const Rect& area) {
    return std::ranges::any_of(AppLocal<Enabled>().obstacles, [&](const WaypointObstacle* obstacle) {
        return obstacle && RectOf(*obstacle).ScreenBounds().Overlaps(area);
    });
}

void ClearOfDisplay::OnLateFrame() {
    const Camera* camera = Camera::Main();
    const Rect bounds = label->Bounds();
    const bool isWhole =
        camera && camera->ViewRect().Contains(bounds.min) && camera->ViewRect().Contains(bounds.max);
    const Vec2 corner = WorldToLayout(bounds.min);
    label->SetEnabled(isWhole &&
                      !WaypointObstacle::Covers(Rect{corner, corner}.Including(WorldToLayout(bounds.max))));
}

}  // namespace ragtag
