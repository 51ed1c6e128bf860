/*
 * Runs component code from vectors that are walked by index, because that code may append to them
 * or end entries during the walk. `Add` and `Remove` track a component's place per hook, while
 * routines and delayed calls count as ended once their owner is empty. `Sweep` is the step that
 * shifts hook entries, routines and calls, so it must not run during a walk.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"

namespace ragtag {
namespace {

// Indexed by the value of `Hook`, so the order must match its first `FrameHookCount` values.
constexpr std::array<void (Component::*)(), FrameHookCount> frameHooks{
    &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};

template <class Tasks>
void EndTasks(Tasks& tasks, const Component& owner, std::optional<std::string_view> name) {
    for (auto& task : tasks) {
        if (task.owner == &owner && (!name || task.name == *name)) task.owner = nullptr;
    }
}

}  // namespace

void Scheduler::Add(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        if (!component.Has(static_cast<Hook>(hook))) continue;
        component.placeInHookList[hook] = static_cast<int>(hookLists[hook].size());
        hookLists[hook].push_back(&component);
    }
}

void Scheduler::Remove(Component& component) {
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        if (component.Has(static_cast<Hook>(hook)))
            hookLists[hook][component.placeInHookList[hook]] = nullptr;
    }
}

void Scheduler::StartNewComponents() {
    // By index: starting one component can enable more.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        // `running` is tested before `started` is set, so a component that stopped before its turn
        // stays unstarted and its next `Add` queues it again. One that is queued twice starts
        // once.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        Survive(component->entity->name, [component] { component->OnStart(); });
    }
    unstarted.clear();
}

void Scheduler::Run(Hook hook) {
    StartNewComponents();
    const auto method = frameHooks[static_cast<size_t>(hook)];
    const auto& list = hookLists[static_cast<size_t>(hook)];
    // The count is taken first, so a component that a hook adds waits for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]) Survive(component->entity->name, [=] { (component->*method)(); });
    }
}

void Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
    routines.push_back({{owner, name}, std::move(routine)});
    Advance(routines.size() - 1);
}

void Scheduler::Advance(size_t routineIndex) {
    const Component* owner = routines[routineIndex].owner;
    if (!owner) return;
    // Stays true if the routine is cut short before it returns, which ends it.
    bool ended = true;
    Survive(owner->entity->name, [&] { ended = routines[routineIndex].routine.Advance(); });
    if (ended) routines[routineIndex].owner = nullptr;
}

void Scheduler::StopRoutines(const Component& owner, std::optional<std::string_view> name) {
    EndTasks(routines, owner, name);
}

void Scheduler::CallAfter(Component& owner, std::string_view name, float seconds,
                          std::function<void()> call) {
    calls.push_back({{owner, name}, Time::Now() + seconds - TimeTolerance, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
    EndTasks(calls, owner, name);
}

void Scheduler::RunRoutinesAndCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (calls[i].due > Time::Now()) continue;
        // Emptying the owner first keeps the call from running twice, and moving the function out
        // keeps it alive if it adds calls and the vector grows.
        if (const Component* owner = std::exchange(calls[i].owner, nullptr)) {
            Survive(owner->entity->name, std::exchange(calls[i].call, nullptr));
        }
    }
    // Counted after the calls, so a routine that one of them starts is advanced again here.
    for (size_t i = 0, count = routines.size(); i < count; ++i) Advance(i);
}

void Scheduler::Sweep() {
    const auto hasEnded = [](const Task& task) { return !task.owner; };
    std::erase_if(routines, hasEnded);
    std::erase_if(calls, hasEnded);
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        auto& list = hookLists[hook];
        if (std::erase(list, nullptr) == 0) continue;
        // With A, a gap and C, C moves from place 2 to 1. With its old number, `Remove` would miss
        // it.
        for (size_t i = 0; i < list.size(); ++i) list[i]->placeInHookList[hook] = static_cast<int>(i);
    }
}

}  // namespace ragtag
