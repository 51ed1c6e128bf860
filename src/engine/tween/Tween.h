/// Changes a value over time: `Tween::Scale(badge, 1, 0.2f).SetEase(Ease::OutBack).RealTime()`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Entity.h"
#include "engine/tween/Ease.h"

namespace ragtag {

/// A tween starts from the value that it finds once its delay is over, eases out-quad in game time unless
/// told otherwise, and dies with its target. The returned reference is only for chaining the settings.
class Tween {
public:
    static Tween& Move(Entity& target, Vec2 to, float duration);
    static Tween& MoveLocal(Entity& target, Vec2 to, float duration);
    /// One arc that rises `height` above the straight line.
    static Tween& Jump(Entity& target, Vec2 to, float height, float duration);
    /// A Catmull-Rom curve from where the entity is, through the world points.
    static Tween& Path(Entity& target, std::vector<Vec2> points, float duration);
    static Tween& Scale(Entity& target, Vec2 to, float duration);
    static Tween& Scale(Entity& target, float to, float duration) {
        return Scale(target, {to, to}, duration);
    }
    /// To that local angle, by as many turns as it lies away.
    static Tween& Rotate(Entity& target, float degrees, float duration);
    /// For any component with `Alpha()` and `SetAlpha()`.
    template <class T>
    static Tween& Fade(T& target, float alpha, float duration) {
        return Start(
            target, target.GetEntity(), {alpha, 0}, duration,
            [&target] {
                return Vec2{target.Alpha(), 0};
            },
            [&target](Vec2 value) { target.SetAlpha(value.x); });
    }
    /// Anything else: a fill, a width, a camera size. `set` is only called while `target` lives.
    template <class Set>
    static Tween& Value(Component& target, float from, float to, float duration, Set set) {
        return Start(
            target, target.GetEntity(), {to, 0}, duration,
            [from] {
                return Vec2{from, 0};
            },
            [set](Vec2 value) { set(value.x); });
    }

    /// Stops the tweens of that entity or that component where they are, without their callbacks.
    static void Kill(const Object& target);
    /// The same for the entity, everything below it and all their components.
    static void KillAllInside(const Entity& root);

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    /// Runs on while the game is paused.
    Tween& RealTime();
    /// The duration is a speed, in units a second.
    Tween& SpeedBased();
    /// Plays `count` times; with `backAndForth`, every second time backwards.
    Tween& SetLoops(int count, bool backAndForth = false);
    Tween& OnComplete(Callback<> callback);

    /// For the application, once a frame.
    static void AdvanceAll();

private:
    static Tween& Start(Object& target, Entity& entity, Vec2 to, float duration, std::function<Vec2()> get,
                        std::function<void(Vec2)> set);
    void Advance();
    Vec2 ValueAt(float progress) const;

    /// Empty once the tween has ended.
    Ref<Object> target;
    Entity* entity = nullptr;
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
    Callback<> onComplete;
    Vec2 from;
    Vec2 to;
    std::vector<Vec2> path;
    float arcHeight = 0;
    float duration = 0;
    /// Negative during the delay.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool backAndForth = false;
    bool realTime = false;
    bool speedBased = false;
    bool begun = false;
};

}  // namespace ragtag
