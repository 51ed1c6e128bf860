#include "playtest/robot/Pilot.h"

#include "engine/core/Time.h"
#include "game/combat/Targets.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "harness/GameHarness.h"
#include "playtest/robot/Footwork.h"

namespace ragtag {
namespace {

/// It looks twelve times a second and acts on the look before the last three: 0.25 to 0.33 s late.
constexpr int FramesPerLook = 5;
constexpr size_t LooksBehind = 3;
constexpr float ReactionSeconds = FramesPerLook * LooksBehind * GameHarness::FrameSeconds;

/// Like anybody in a fight it now and then watches its shots instead of its feet: about every other second.
constexpr float LapseChancePerLook = 0.05f;
constexpr float ShortestLapse = 0.3f;
constexpr float LongestLapse = 1.1f;

/// It closes in until a zombie is this near, which every weapon reaches.
constexpr float FightingRange = 7.5f;
constexpr float BoxRange = 9;

constexpr float SecondsBetweenItems = 3;
constexpr float AtArmsLength = 4.5f;
constexpr int Crowd = 7;
constexpr std::array ItemKeys{Key::Digit1, Key::Digit2, Key::Digit3};

/// A squad that has got no farther than this in this long is held up.
constexpr float Budged = 0.3f;
constexpr float HeldUpSeconds = 1;
constexpr float LeanSeconds = 0.7f;

bool HasClearShot(Vec2 from, Vec2 to, float range) {
    constexpr Vec2 up = CharacterZombieBase::ToChest;
    return Distance(from, to) <= range && !Targets::IsWallBetween(from + up, to + up);
}

bool IsCalledFor(ItemIngameType item, const Sight& sight, Vec2 leader) {
    const auto near = std::ranges::count_if(sight.enemies, [&](const SeenEnemy& enemy) {
        return Distance(enemy.position, leader) < AtArmsLength;
    });
    const bool facesBoss = std::ranges::count(sight.enemies, ZombieType::Boss, &SeenEnemy::type) > 0;
    const bool isHard = facesBoss || std::ssize(sight.enemies) >= Crowd;
    const bool isHurt = sight.health < 0.6f;
    switch (item) {
        case ItemIngameType::Heal:
            return isHurt || sight.lowestHealth < 0.3f;
        case ItemIngameType::Shield:
            return isHurt && near > 0;
        case ItemIngameType::Shockware:
            return near >= (isHurt ? 2 : Crowd);
        case ItemIngameType::RocketRain:
            return isHard && isHurt;
        case ItemIngameType::BlackHole:
        case ItemIngameType::FreezeArea:
            return isHard;
        default:
            return false;
    }
}

}  // namespace

void Pilot::Play() {
    if (frame++ % FramesPerLook != 0) return;
    for (const Key key : ItemKeys) Input::SetKey(key, false);
    const auto squad = FeelFormation(watched);
    if (!squad) return;
    watched = squad->member;
    unheeded.push_back(Look());
    if (unheeded.size() <= LooksBehind) return;
    Act(unheeded.front(), *squad);
    unheeded.pop_front();
}

void Pilot::Act(const Sight& sight, const Formation& squad) {
    const bool isFighting = std::ranges::any_of(sight.enemies, [&](const SeenEnemy& enemy) {
        return HasClearShot(squad.leader, enemy.position, FightingRange);
    });
    const bool hasBoxInRange =
        std::ranges::any_of(sight.boxes, [&](Vec2 box) { return HasClearShot(squad.leader, box, BoxRange); });
    Input::SetKey(Key::Space, !sight.enemies.empty() || hasBoxInRange);

    leader = squad.leader;
    if (isFighting && IsDistracted()) return;
    const Vec2 heading = navigator.Heading(sight, squad.leader, isFighting);
    step = habits.standsStill ? heading : ChooseStep(sight, ReactionSeconds, squad, heading, step);
    // In a fight the footwork already reckons with the walls.
    GameHarness::Steer(sight.enemies.empty() ? Leaned(step, squad.leader) : step);
    if (!habits.standsStill) UseItems(sight, squad.leader);
}

bool Pilot::IsDistracted() {
    if (Time::Now() >= distractedUntil && dice.Value() < LapseChancePerLook)
        distractedUntil = Time::Now() + dice.Range(ShortestLapse, LongestLapse);
    return Time::Now() < distractedUntil;
}

void Pilot::UseItems(const Sight& sight, Vec2 leader) {
    for (size_t i = 0; i < ItemKeys.size() && Time::Now() >= nextItemAt; ++i) {
        if (!IsCalledFor(sight.items[i], sight, leader)) continue;
        Input::SetKey(ItemKeys[i], true);
        nextItemAt = Time::Now() + SecondsBetweenItems;
    }
}

Vec2 Pilot::Leaned(Vec2 wanted, Vec2 leader) {
    const double now = Time::Now();
    if (wanted == Vec2{} || Distance(leader, lastMovedFrom) > Budged) {
        lastMovedFrom = leader;
        lastMovedAt = now;
    } else if (now >= leansUntil && now - lastMovedAt >= HeldUpSeconds) {
        // Each time the other way, since one of them slides along the wall.
        leanSide = -leanSide;
        leansUntil = now + LeanSeconds;
        lastMovedAt = leansUntil;
    }
    if (now >= leansUntil) return wanted;
    return (wanted + wanted.Perpendicular() * leanSide).Normalized();
}

void Pilot::LetGo() {
    for (const Key key : EnumValues<Key>) Input::SetKey(key, false);
}

}  // namespace ragtag
