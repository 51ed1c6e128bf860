#include "playtest/robot/Footwork.h"

#include "engine/navigation/NavGrid.h"
#include "game/combat/Targets.h"
#include "game/combat/WalkerShape.h"

namespace ragtag {
namespace {

constexpr float Diagonal = 0.70710678f;
constexpr std::array<Vec2, 9> Steps{{{0, 0},
                                     {1, 0},
                                     {Diagonal, Diagonal},
                                     {0, 1},
                                     {-Diagonal, Diagonal},
                                     {-1, 0},
                                     {-Diagonal, -Diagonal},
                                     {0, -1},
                                     {Diagonal, -Diagonal}}};

// A plan is two straight legs, each looked at a few times along its way.
constexpr float Pace = 5;
constexpr float StrideSeconds = 0.16f;
constexpr int FirstLegStrides = 3;
constexpr int SecondLegStrides = 6;
/// Each stride counts this much less than the one before, since the future is less and less sure.
constexpr float Discount = 0.85f;

constexpr float HeadingReward = 3;
/// Keeps it from dithering between two ways that are nearly as good.
constexpr float SteadinessReward = 0.25f;
constexpr float RestReward = 0.4f;
/// With zombies about, it likes this much room between itself and the walls.
constexpr float ElbowRoom = 2;
constexpr float CorneredPenalty = 1.2f;

struct Danger {
    Vec2 position;
    /// How fast it closes in.
    float speed;
    /// The gap at which it stops mattering.
    float comfort;
    float weight;
};

Danger DangerOf(const SeenEnemy& enemy, float age) {
    const Vec2 position = enemy.position + enemy.velocity * age;
    // Nobody minds being chased by what is slower than the squad, and running from the rest only buys time.
    const float speed = std::min(enemy.velocity.Length(), 0.7f * Pace);
    switch (enemy.type) {
        case ZombieType::Boss:
            if (!enemy.isWindingUp) return {position, speed, 4.8f, 2};
            return {position + Vec2{enemy.facesLeft ? -2.0f : 2.0f, 0}, 0, 3.6f, 6};
        case ZombieType::BoomZombie:
            return {position, speed, 3.8f, 1.5f};
        case ZombieType::TankZombie:
            return {position, speed, 3.2f, 1.5f};
        case ZombieType::CoinZombie:
            return {position, 0, 0, 0};
        default:
            return {position, speed, 2.8f, 1};
    }
}

std::vector<Danger> Dangers(const Sight& sight, float age, Vec2 leader) {
    std::vector<Danger> dangers;
    for (const SeenEnemy& enemy : sight.enemies) {
        Danger danger = DangerOf(enemy, age);
        if (Targets::IsWallBetween(leader + WalkerOffset, enemy.position + WalkerOffset)) danger.speed = 0;
        dangers.push_back(danger);
    }
    for (const Vec2 puddle : sight.puddles) dangers.push_back({puddle, 0, 1.8f, 2});
    return dangers;
}

struct Daydream {
    const ClearanceField& field;
    std::vector<Danger> dangers;
    Rect extent;

    struct Moment {
        Vec2 position;
        float seconds = 0;
        float weight = 1;
        float cost = 0;
    };

    float Gap(Vec2 position) const { return field.Gap(position + WalkerOffset, WalkerFootprint); }

    /// Slides along a wall, as the squad does.
    Vec2 Stride(Vec2 from, Vec2 step) const {
        constexpr float graze = -0.15f;
        const Vec2 move = step * (Pace * StrideSeconds);
        for (const Vec2 each : {move, Vec2{move.x, 0}, Vec2{0, move.y}}) {
            if (Gap(from + each) > graze) return from + each;
        }
        return from;
    }

    float Peril(const Moment& moment) const {
        const Rect squad{moment.position + extent.min, moment.position + extent.max};
        float peril = 0;
        for (const Danger& danger : dangers) {
            const float gap = Distance(squad.Clamp(danger.position), danger.position);
            const float intrusion = danger.comfort - std::max(0.0f, gap - danger.speed * moment.seconds);
            // The slope towards the leader tells which way is out once something is among the squad.
            if (intrusion > 0)
                peril += danger.weight * intrusion * intrusion /
                         (1 + 0.2f * Distance(moment.position, danger.position));
        }
        return peril;
    }

    Moment Walk(Moment moment, Vec2 step, int strides) const {
        for (int i = 0; i < strides; ++i) {
            moment.position = Stride(moment.position, step);
            moment.seconds += StrideSeconds;
            moment.cost += moment.weight * Peril(moment);
            moment.weight *= Discount;
        }
        return moment;
    }

    /// Of the best plan that begins with this step.
    float Cost(Vec2 from, Vec2 step) const {
        const Moment turn = Walk({from}, step, FirstLegStrides);
        float least = std::numeric_limits<float>::infinity();
        for (const Vec2 next : Steps) {
            const Moment end = Walk(turn, next, SecondLegStrides);
            least =
                std::min(least, end.cost + CorneredPenalty * std::max(0.0f, ElbowRoom - Gap(end.position)));
        }
        return least;
    }
};

}  // namespace

Vec2 ChooseStep(const Sight& sight, float age, const Formation& squad, Vec2 heading, Vec2 lastStep) {
    const Daydream dream{NavGrid::Active()->Field(), Dangers(sight, age, squad.leader), squad.extent};
    if (dream.dangers.empty()) return heading;

    return std::ranges::min(Steps, {}, [&](Vec2 step) {
        const float rest = step == Vec2{} && heading == Vec2{} ? RestReward : 0;
        return dream.Cost(squad.leader, step) - HeadingReward * Dot(step, heading) -
               SteadinessReward * Dot(step, lastStep) - rest;
    });
}

}  // namespace ragtag
