/// One behaviour on an entity: the engine calls its hooks, and it runs routines and delayed calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace ragtag {

class Collider;
class Entity;

/// The hooks that are only called on components that override them. The first three run every frame.
enum class Hook {
    PhysicsStep,
    Frame,
    LateFrame,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    Visibility,
    Tap,
    Application
};
inline constexpr size_t FrameHookCount = 3;

class Component : public Object {
public:
    /// Once, when the entity first becomes active. A whole subtree is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame` or `OnPhysicsStep`.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`, routine and tween: for animation, cameras and whatever follows others.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// A pointer went down on the entity's collider and on no screen control.
    virtual void OnTap() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    /// Not yet available in a constructor.
    Entity& GetEntity() const { return *entity; }
    /// The entity's world position.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Shows or hides the whole entity.
    void SetActive(bool active);

    /// Switches this component alone; its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }
    bool Has(Hook hook) const { return (hooks & Bit(hook)) != 0; }
    /// Removes this component and leaves the entity. The memory lasts until the frame ends.
    void DestroyComponent();

    /// Runs the routine up to its first wait. Nothing happens on an inactive entity, and deactivating the
    /// entity ends its routines. Names are string literals.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    /// Stops the routines of that name, then starts this one under it.
    void RestartRoutine(std::string_view name, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// Calls after that much game time, also when the entity has become inactive meanwhile.
    void CallAfter(float seconds, std::function<void()> call) { CallAfter({}, seconds, std::move(call)); }
    void CallAfter(std::string_view name, float seconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

private:
    friend class Entity;
    friend class Scheduler;

    static constexpr std::uint32_t Bit(Hook hook) { return 1u << static_cast<int>(hook); }
    template <class T>
    static constexpr std::uint32_t HooksOf();

    void Create();
    /// Calls `OnEnable` or `OnDisable` if the component's state is out of date.
    void Refresh();
    void Finish();

    Entity* entity = nullptr;
    std::uint32_t hooks = 0;
    std::array<int, FrameHookCount> placeInHookList{};
    /// Lets the scheduler skip its search for the many components that never start any.
    bool mayHaveRoutines = false;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool finished = false;
};

template <class T>
constexpr std::uint32_t Component::HooksOf() {
    // An inherited hook is still a member of Component; an override, of any access, is not.
#define RAGTAG_HOOK(hook, method)                                                            \
    (requires { requires std::same_as<decltype(&T::method), decltype(&Component::method)>; } \
         ? 0u                                                                                \
         : Bit(Hook::hook))
    return RAGTAG_HOOK(PhysicsStep, OnPhysicsStep) | RAGTAG_HOOK(Frame, OnFrame) |
           RAGTAG_HOOK(LateFrame, OnLateFrame) | RAGTAG_HOOK(TriggerEnter, OnTriggerEnter) |
           RAGTAG_HOOK(TriggerStay, OnTriggerStay) | RAGTAG_HOOK(TriggerExit, OnTriggerExit) |
           RAGTAG_HOOK(Visibility, OnBecameVisible) | RAGTAG_HOOK(Visibility, OnBecameInvisible) |
           RAGTAG_HOOK(Tap, OnTap) | RAGTAG_HOOK(Application, OnApplicationPause) |
           RAGTAG_HOOK(Application, OnApplicationFocus);
#undef RAGTAG_HOOK
}

}  // namespace ragtag
