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

}  // namespace

Navigator::Route Navigator::Find(Vec2 from, const Lure& goal) {
    Route found{goal, {}};
    search.Find(NavGrid::Active()->Field(), from + WalkerOffset, goal.position + WalkerOffset,
                WalkerFootprint, found.corners);
    for (auto corner = found.corners.rbegin(); corner != found.corners.rend(); ++corner) {
        *corner -= WalkerOffset;
        found.length += Distance(std::exchange(from, *corner), *corner);
    }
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

std::optional<Navigator::Route> Navigator::MainRoute(const Sight& sight, Vec2 from, bool isFighting) {
    if (isFighting) return std::nullopt;
    for (const auto kind : {Lure::Kind::Zombies, Lure::Kind::Mission, Lure::Kind::Gate}) {
        const auto lure = std::ranges::find(sight.lures, kind, &Lure::kind);
        if (lure != sight.lures.end()) return Find(from, *lure);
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
