/*
 * Keeps all running tweens in one list and advances them in `AdvanceAll`. The factories end in
 * `Start`, which stores closures that read and write the value as a `Vec2`; single numbers use
 * only x. Ending or killing a tween just empties its `target`, and the entry is erased after the
 * walk, so callbacks may start and kill tweens during it.
 */
#include "engine/tween/Tween.h"

#include <list>
#include <memory_resource>

namespace ragtag {
namespace {

struct Tweens {
    // Declared before the list so that it is destroyed after it, as the list's nodes live in this
    // pool.
    std::pmr::unsynchronized_pool_resource nodes;
    /// A list, so that a tween stays where it is while its callback starts others.
    std::pmr::list<Tween> all{&nodes};
};

std::pmr::list<Tween>& All() { return AppLocal<Tweens>().all; }

Vec2 CatmullRom(const std::vector<Vec2>& points, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    // With four points, progress 0.5 gives 1.5 along: halfway from point 1 to point 2. Indices
    // past either end repeat the end point, so progress 1 lands on the last one.
    const float along = Clamp01(progress) * static_cast<float>(last);
    const int segment = static_cast<int>(along);
    const float t = along - static_cast<float>(segment);
    const auto at = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
    const Vec2 leaving = (at(1) - at(-1)) / 2;
    const Vec2 arriving = (at(2) - at(0)) / 2;
    return Lerp(at(0), at(1), t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

Tween& Tween::Start(Object& target, Entity& entity, Vec2 to, float duration, std::function<Vec2()> get,
                    std::function<void(Vec2)> set) {
    Tween& tween = All().emplace_back();
    tween.target = target;
    tween.entity = &entity;
    tween.to = to;
    tween.duration = duration;
    tween.get = std::move(get);
    tween.set = std::move(set);
    return tween;
}

Tween& Tween::Move(Entity& target, Vec2 to, float duration) {
    return Start(
        target, target, to, duration, [&] { return target.Position(); },
        [&](Vec2 value) { target.SetPosition(value); });
}

Tween& Tween::MoveLocal(Entity& target, Vec2 to, float duration) {
    return Start(
        target, target, to, duration, [&] { return target.LocalPosition(); },
        [&](Vec2 value) { target.SetLocalPosition(value); });
}

Tween& Tween::Jump(Entity& target, Vec2 to, float height, float duration) {
    Tween& tween = Move(target, to, duration);
    tween.arcHeight = height;
    return tween;
}

Tween& Tween::Path(Entity& target, std::vector<Vec2> points, float duration) {
    // Needs at least one point, and reads the last before the vector is moved away.
    Tween& tween = Move(target, points.back(), duration);
    tween.path = std::move(points);
    return tween;
}

Tween& Tween::Scale(Entity& target, Vec2 to, float duration) {
    return Start(
        target, target, to, duration, [&] { return target.LocalScale(); },
        [&](Vec2 value) { target.SetLocalScale(value); });
}

Tween& Tween::Rotate(Entity& target, float degrees, float duration) {
    return Start(
        target, target, {degrees, 0}, duration,
        [&] {
            return Vec2{target.LocalRotation(), 0};
        },
        [&](Vec2 value) { target.SetLocalRotation(value.x); });
}

void Tween::Kill(const Object& target) {
    for (Tween& tween : All()) {
        if (tween.target == &target) tween.target = nullptr;
    }
}

void Tween::KillAllInside(const Entity& root) {
    for (Tween& tween : All()) {
        // `entity` is a plain pointer, so `target` is tested first to show that it may still be
        // followed.
        if (tween.target && tween.entity->IsInside(root)) tween.target = nullptr;
    }
}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // `Advance` counts up from here and does nothing until it is past 0.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::RealTime() {
    realTime = true;
    return *this;
}

Tween& Tween::SpeedBased() {
    speedBased = true;
    return *this;
}

Tween& Tween::SetLoops(int count, bool backAndForth) {
    loops = count;
    this->backAndForth = backAndForth;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::AdvanceAll() {
    auto& all = All();
    auto tween = all.begin();
    // The count is taken up front, so tweens that callbacks append wait for the next call.
    for (size_t left = all.size(); left > 0; --left, ++tween) {
        if (tween->target) Survive(tween->entity->name, [&] { tween->Advance(); });
    }
    all.remove_if([](const Tween& each) { return !each.target; });
}

void Tween::Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    if (elapsed <= 0) return;
    if (!std::exchange(begun, true)) {
        from = get();
        // A distance of 6 at speed 3 takes 2 seconds. For a path this is the straight distance to
        // its last point, not the length of the curve.
        if (speedBased) duration = Distance(from, to) / duration;
        if (!path.empty()) path.insert(path.begin(), from);
    }

    // Written as a negation so that a NaN duration, from no distance at speed 0, also finishes at
    // once.
    const bool finished = !(duration > 0) || elapsed + TimeTolerance >= duration * static_cast<float>(loops);
    // At 4.5 s with a duration of 2 and three loops, this is loop 2 at progress 0.25. Back and
    // forth, odd loops run in reverse, so an even number of loops ends at the start value.
    const int loop = finished ? loops - 1 : static_cast<int>(elapsed / duration);
    const float progress = finished ? 1 : elapsed / duration - static_cast<float>(loop);
    set(ValueAt(backAndForth && loop % 2 == 1 ? 1 - progress : progress));
    // Setting the value may have killed the tween.
    if (finished && std::exchange(target, nullptr)) onComplete();
}

Vec2 Tween::ValueAt(float progress) const {
    // Returns the target itself, free of rounding.
    if (progress >= 1) return to;
    const float t = Eased(ease, progress);
    if (!path.empty()) return CatmullRom(path, t);
    // The arc term is 0 at both ends and peaks at `arcHeight` for t = 0.5; a height of 4 adds 3 at
    // t = 0.25.
    return Lerp(from, to, t) + Vec2{0, arcHeight * 4 * t * (1 - t)};
}

}  // namespace ragtag
