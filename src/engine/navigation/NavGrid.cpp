/*
 * Turns scenery colliders and enabled obstacles into a clearance field and answers path and
 * position questions from it. Obstacles and grids share one state, and a change there only marks
 * it stale: the next call to `Field` rescans, so a burst of changes costs one scan. The
 * `Navigation` functions add the footprint's offset to walker positions, as the field works with
 * centres.
 */
#include "engine/navigation/NavGrid.h"

#include "engine/physics/PhysicsWorld.h"

namespace ragtag {
namespace {

constexpr int SearchesPerFrame = 2;

struct NavigationState {
    NavGrid* active = nullptr;
    std::vector<NavObstacle*> obstacles;
    bool needsScan = true;
};

NavigationState& State() { return AppLocal<NavigationState>(); }
std::uint32_t SceneryVersion() { return AppLocal<PhysicsWorld>().Solids().SceneryVersion(); }

}  // namespace

NavGrid* NavGrid::Active() { return State().active; }

void NavGrid::OnEnable() {
    State().active = this;
    State().needsScan = true;
}

void NavGrid::OnDisable() {
    if (Active() == this) State().active = nullptr;
}

void NavGrid::Scan() {
    field.Reset(area);
    AppLocal<PhysicsWorld>().ForEachCollider(blockingLayers, [this](const Collider& collider) {
        if (collider.isTrigger || collider.Body()) return;
        for (const Hull& hull : collider.Hulls()) field.Block(hull);
    });
    for (const NavObstacle* obstacle : State().obstacles) field.Block(obstacle->Shape());
    field.FindRegions();
    scannedScenery = SceneryVersion();
    // The flag belongs to the active grid. If a scan of another one cleared it, the active grid
    // would keep an outdated field.
    if (Active() == this) State().needsScan = false;
}

const ClearanceField& NavGrid::Field() {
    // Obstacles and a newly enabled grid raise the flag. Colliders do not, so scenery is compared
    // by its version.
    if (State().needsScan || scannedScenery != SceneryVersion()) Scan();
    return field;
}

bool NavGrid::TryFindPath(Vec2 from, Vec2 to, const Footprint& footprint, std::vector<Vec2>& corners) {
    if (std::exchange(searchFrame, Time::Frame()) != Time::Frame()) searchesThisFrame = 0;
    // The third call in a frame returns false and leaves `corners` alone, so an agent walks on
    // along its old path. True does not promise a path: `corners` may be empty.
    if (++searchesThisFrame > SearchesPerFrame) return false;
    search.Find(Field(), from, to, footprint, corners);
    return true;
}

void NavObstacle::SetBox(Vec2 size, Vec2 offset) {
    box = Rect::Around(offset, size);
    State().needsScan = true;
}

void NavObstacle::OnEnable() {
    State().obstacles.push_back(this);
    State().needsScan = true;
}

void NavObstacle::OnDisable() {
    std::erase(State().obstacles, this);
    State().needsScan = true;
}

Vec2 Navigation::NearestFree(Vec2 point, const Footprint& footprint) {
    if (!NavGrid::Active()) return point;
    const ClearanceField& field = NavGrid::Active()->Field();
    const Vec2 centre = point + footprint.offset;
    if (const auto nudged = field.NudgedFree(centre, footprint)) return point + (*nudged - centre);
    const auto node = field.NearestFreeNode(centre, footprint);
    return node ? field.PositionOf(*node) - footprint.offset : point;
}

Vec2 Navigation::NearestReachable(Vec2 from, Vec2 point, const Footprint& footprint) {
    if (!NavGrid::Active()) return point;
    const ClearanceField& field = NavGrid::Active()->Field();
    const auto start = field.NearestFreeNode(from + footprint.offset, footprint);
    if (!start) return from;
    const int node =
        field.NearestFreeNode(point + footprint.offset, footprint, field.RegionOf(*start)).value_or(*start);
    const Vec2 reachable = field.PositionOf(node) - footprint.offset;
    const Vec2 exact = NearestFree(point, footprint);
    // `NearestFree` ignores regions and may land across a wall. A clear line from the reachable
    // node shows that the exact point is on the walker's side.
    return IsLineClear(reachable, exact, footprint) ? exact : reachable;
}

bool Navigation::IsLineClear(Vec2 from, Vec2 to, const Footprint& footprint) {
    NavGrid* grid = NavGrid::Active();
    return !grid || grid->Field().IsLineClear(from + footprint.offset, to + footprint.offset, footprint);
}

Vec2 Navigation::StopAtObstacle(Vec2 from, Vec2 to, const Footprint& footprint) {
    NavGrid* grid = NavGrid::Active();
    if (!grid) return to;
    const float clear =
        grid->Field().ClearFraction(from + footprint.offset, to + footprint.offset, footprint);
    // From (0, 0) to (4, 0) with a clear share of 0.75 the walker stops at (3, 0), or at the
    // nearest free place if it does not fit there.
    return NearestFree(Lerp(from, to, clear), footprint);
}

}  // namespace ragtag
