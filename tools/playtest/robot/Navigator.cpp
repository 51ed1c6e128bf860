#include "playtest/robot/Navigator.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavGrid.h"
#include "game/combat/WalkerShape.h"

namespace ragtag {
namespace {

constexpr float PlanSeconds = 0.3f;
constexpr float CornerReached = 0.4f;
/// A way that ends farther than this from its goal does not get there.
constexpr float WithinReach = 1.5f;
/// The robot gives up on whatever has cost it this long, as on a chest that turns out to be empty.
constexpr float ErrandPatience = 12;
constexpr float SamePlace = 0.5f;
/// A new way must be this much shorter, and this share of the old, for the robot to change its mind: ways
/// round an obstacle that are nearly as long swap places as the squad moves.
constexpr float ClearlyShorter = 2;
constexpr float ClearlyShorterShare = 0.15f;
/// It has got closer to its goal when the way left is this much shorter than ever before.
constexpr float Closer = 1;
/// After this long without getting closer to its main goal it tries another way.
constexpr float HeadwayPatience = 10;
/// A goal that moved this far is another goal.
constexpr float GoalMoved = 4;
constexpr float DetourLength = 6;
constexpr float DetourSeconds = 4;

bool IsSameGoal(const Lure& one, const Lure& other, float distance = SamePlace) {
    return one.kind == other.kind && Distance(one.position, other.position) < distance;
}

float LengthFrom(Vec2 from, const std::vector<Vec2>& corners) {
    float length = 0;
    for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner)
        length += Distance(std::exchange(from, *corner), *corner);
    return length;
}

}  // namespace

Navigator::Route Navigator::Find(Vec2 from, const Lure& goal) {
    Route found{goal, {}};
    search.Find(NavGrid::Active()->Field(), from + WalkerOffset, goal.position + WalkerOffset,
                WalkerFootprint, found.corners);
    for (Vec2& corner : found.corners) corner -= WalkerOffset;
    found.length = LengthFrom(from, found.corners);
    return found;
}

float Navigator::Worth(const Lure& lure, const Sight& sight, bool isFighting) const {
    if (habits.standsStill) return 0;
    const bool isGateOpen = std::ranges::count(sight.lures, Lure::Kind::Gate, &Lure::kind) > 0;
    switch (lure.kind) {
        case Lure::Kind::Teammate:
            return isGateOpen ? 0 : isFighting ? 16 : 30;
        case Lure::Kind::Crate:
            return isFighting ? 8 : 22;
        case Lure::Kind::Mission:
            return isFighting ? 5 : 20;
        case Lure::Kind::Health:
            return isGateOpen || sight.lowestHealth > 0.8f ? 0 : 16;
        case Lure::Kind::AdPrize:
            return habits.watchesAds && !isFighting ? 12 : 0;
        case Lure::Kind::Prize:
            return isFighting ? 4 : 16;
        case Lure::Kind::Coin:
            return isFighting ? 4 : 10;
        default:
            return 0;
    }
}

Navigator::Errand& Navigator::ErrandAt(Vec2 position) {
    const auto known = std::ranges::find_if(
        errands, [&](const Errand& errand) { return Distance(errand.position, position) < SamePlace; });
    return known != errands.end() ? *known : errands.emplace_back(Errand{position});
}

std::optional<Navigator::Route> Navigator::BestErrand(const Sight& sight, Vec2 from, bool isFighting) {
    std::optional<Route> best;
    float bestGain = 0;
    for (const Lure& lure : sight.lures) {
        const float worth = Worth(lure, sight, isFighting);
        if (worth - Distance(from, lure.position) <= bestGain) continue;
        Errand& errand = ErrandAt(lure.position);
        if (errand.secondsSpent >= ErrandPatience) continue;

        Route way = Find(from, lure);
        if (way.corners.empty() || Distance(way.corners.front(), lure.position) > WithinReach) {
            errand.secondsSpent += 1;
        } else if (worth - way.length > bestGain) {
            bestGain = worth - way.length;
            best = std::move(way);
        }
    }
    return best;
}

std::optional<Navigator::Route> Navigator::KeptRoute(const Route& fresh, Vec2 from) const {
    if (!route || route->corners.empty() || !IsSameGoal(route->goal, fresh.goal)) return std::nullopt;
    const ClearanceField& field = NavGrid::Active()->Field();
    if (!field.IsLineClear(from + WalkerOffset, route->corners.back() + WalkerOffset, WalkerFootprint))
        return std::nullopt;
    Route kept = *route;
    kept.length = LengthFrom(from, kept.corners);
    const float saving = kept.length - fresh.length;
    if (saving > ClearlyShorter && saving > ClearlyShorterShare * kept.length) return std::nullopt;
    return kept;
}

bool Navigator::IsGettingNowhere(const Route& way) {
    if (!headway || !IsSameGoal(headway->goal, way.goal, GoalMoved)) headway = Headway{way.goal, way.length};
    if (way.length < headway->closest - Closer) {
        headway->closest = way.length;
        headway->secondsWithout = 0;
    }
    headway->secondsWithout += PlanSeconds;
    if (headway->secondsWithout < HeadwayPatience) return false;
    // It gets as long again to find that the new way is no better.
    headway->secondsWithout = 0;
    headway->closest = way.length;
    return true;
}

std::optional<Navigator::Route> Navigator::Detour(Vec2 from, const Route& way) {
    const Vec2 onward = ((way.corners.empty() ? way.goal.position : way.corners.back()) - from).Normalized();
    detourSide = -detourSide;
    // The other side from last time first, then the same, and if neither leads anywhere, back the way it
    // came.
    const Vec2 side = onward.Perpendicular() * detourSide;
    for (const Vec2 aside : {side, -side, -onward}) {
        const Lure there{Lure::Kind::Detour, from + aside * DetourLength};
        Route found = Find(from, there);
        if (!found.corners.empty() && Distance(found.corners.front(), there.position) < WithinReach &&
            found.length < 2 * DetourLength)
            return found;
    }
    return std::nullopt;
}

std::optional<Navigator::Route> Navigator::MainRoute(const Sight& sight, Vec2 from, bool isFighting) {
    if (isFighting) return std::nullopt;
    if (detour && Time::Now() < detourEnds && Distance(from, detour->goal.position) > WithinReach)
        return Find(from, detour->goal);
    detour.reset();

    for (const auto kind : {Lure::Kind::Zombies, Lure::Kind::Mission, Lure::Kind::Gate}) {
        const auto lure = std::ranges::find(sight.lures, kind, &Lure::kind);
        if (lure == sight.lures.end()) continue;
        Route fresh = Find(from, *lure);
        Route way = KeptRoute(fresh, from).value_or(std::move(fresh));
        if (IsGettingNowhere(way) && (detour = Detour(from, way))) {
            detourEnds = Time::Now() + DetourSeconds;
            return detour;
        }
        return way;
    }
    return std::nullopt;
}

void Navigator::Plan(const Sight& sight, Vec2 from, bool isFighting) {
    plannedAt = Time::Now();
    route = BestErrand(sight, from, isFighting);
    if (!route) {
        route = MainRoute(sight, from, isFighting);
        return;
    }
    // A chest stays where it is once it has been opened.
    const bool isVisited = route->goal.kind == Lure::Kind::Prize && route->length < WithinReach;
    ErrandAt(route->goal.position).secondsSpent += isVisited ? ErrandPatience / 2 : PlanSeconds;
}

Vec2 Navigator::Heading(const Sight& sight, Vec2 from, bool isFighting) {
    if (Time::Now() - plannedAt >= PlanSeconds) Plan(sight, from, isFighting);
    if (!route) return {};
    std::vector<Vec2>& corners = route->corners;
    while (!corners.empty() && Distance(from, corners.back()) < CornerReached) corners.pop_back();
    return ((corners.empty() ? route->goal.position : corners.back()) - from).Normalized();
}

}  // namespace ragtag
