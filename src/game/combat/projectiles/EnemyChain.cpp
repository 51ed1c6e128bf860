/*
 * Keeps a list of enemies alive from frame to frame. A search finds the enemy at the aim point,
 * drops members that no longer fit, and then jumps from the last member to the nearest valid enemy
 * until none is found or the limit is reached. Subclasses call `Search` first, then draw through
 * `Points` when `IsRedrawDue` allows.
 */
#include "game/combat/projectiles/EnemyChain.h"

#include "engine/physics/Physics.h"
#include "game/combat/Targets.h"
#include "game/framework/Layers.h"
#include "game/framework/Nearest.h"

namespace ragtag {
namespace {

constexpr float AimTolerance = 0.1f;
constexpr float SecondsBetweenRedraws = 0.02f;

/// The dead and the broken have switched their colliders off.
bool IsPresent(const Entity* member) {
    const Collider* collider = member ? member->Get<Collider>() : nullptr;
    return collider && collider->IsActiveAndEnabled();
}

}  // namespace

void EnemyChain::SetStartPosTrans(Entity& startTrans, Entity& end1Trans) {
    startPos = startTrans;
    end1Pos = end1Trans;
}

Vec2 EnemyChain::PointOf(const Entity& member) const { return Targets::AimPoint(member); }

bool EnemyChain::Holds(const Entity& entity) const {
    return std::ranges::count(listEnemyTargetLaser, &entity, &Ref<Entity>::Get) > 0;
}

void EnemyChain::Search() {
    const Collider* aimedAt =
        startPos && end1Pos
            ? Physics::NearestInCircle(end1Pos->Position(), AimTolerance, MaskOf(Layers::Character))
            : nullptr;
    // Without both ends set, or with no enemy at the aim point, the whole chain goes.
    if (!aimedAt) return listEnemyTargetLaser.clear();
    DropStaleMembers();
    // An aimed enemy already anywhere in the chain keeps the chain; a new one restarts it. Either
    // way the list is not empty afterwards, which `Jump` relies on.
    if (!Holds(aimedAt->GetEntity())) listEnemyTargetLaser.assign(1, aimedAt->GetEntity());
    // The limit counts this search's jumps: from a single member, 5 allows at most six members.
    for (int jumps = 0; jumps < countTargetEnemy; ++jumps) {
        if (!Jump()) break;
    }
}

void EnemyChain::DropStaleMembers() {
    auto& members = listEnemyTargetLaser;
    // Absent members go first, because the distances below dereference the rest.
    std::erase_if(members, [](const Entity* member) { return !IsPresent(member); });
    if (!relinksNearMembers) return;
    // Going backwards, each member is compared with its predecessor before that one can be erased.
    // With a radius of 5 and members at 0, 3 and 9, the last stays (6 away) and the middle one
    // goes (3 away).
    for (auto i = std::ssize(members) - 1; i > 0; --i) {
        if (Distance(PointOf(*members[i]), PointOf(*members[i - 1])) < radiusBetweenEnemy)
            members.erase(members.begin() + i);
    }
}

bool EnemyChain::Jump() {
    const Vec2 from = PointOf(*listEnemyTargetLaser.back());
    Physics::OverlapCircle(from, radiusBetweenEnemy, MaskOf(Layers::Character), nearby);
    const Collider* next =
        Nearest(nearby, listEnemyTargetLaser.back()->Position(), [&](const Collider& each) {
            const Entity& candidate = each.GetEntity();
            // The circle also finds those who only reach into it. They would pass for members that have moved
            // away, and so stay in the chain for good.
            return !Holds(candidate) && Distance(from, PointOf(candidate)) < radiusBetweenEnemy &&
                   Targets::IsTarget(each) &&
                   !(stopsAtWalls && Targets::IsWallBetween(from, PointOf(candidate)));
        });
    if (next) listEnemyTargetLaser.emplace_back(next->GetEntity());
    return next != nullptr;
}

bool EnemyChain::IsRedrawDue() {
    if (Time::Now() <= nextRefresh) return false;
    // Asking uses up the turn, so ask once per redraw.
    nextRefresh = Time::Now() + SecondsBetweenRedraws;
    return true;
}

// The returned list is reused: the next call overwrites it.
const std::vector<Vec2>& EnemyChain::Points() {
    points.clear();
    if (!listEnemyTargetLaser.empty()) points.push_back(startPos->Position());
    for (const Entity* member : listEnemyTargetLaser) points.push_back(PointOf(*member));
    return points;
}

}  // namespace ragtag
