/// Runs the components' per-frame hooks, routines and delayed calls, each in the order they were added.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

class Scheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);
    /// Gives `OnStart` to whoever still waits for it, then calls one of the per-frame hooks.
    void Run(Hook hook);
    void StartNewComponents();

    void StartRoutine(Component& owner, std::string_view name, Routine routine);
    /// All of the owner's when no name is given.
    void StopRoutines(const Component& owner, std::optional<std::string_view> name);
    void CallAfter(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    void CancelCalls(const Component& owner, std::optional<std::string_view> name);
    void RunRoutinesAndCalls();

    /// Drops what has ended. Until then it only leaves gaps, so that it may end while it runs.
    void Sweep();

private:
    struct Task {
        /// Empty once the task has ended.
        Ref<Component> owner;
        std::string_view name;
    };
    struct RunningRoutine : Task {
        Routine routine;
    };
    struct DelayedCall : Task {
        double due;
        std::function<void()> call;
    };

    void Advance(size_t routineIndex);

    std::array<std::vector<Component*>, FrameHookCount> hookLists;
    std::vector<Ref<Component>> unstarted;
    std::vector<RunningRoutine> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace ragtag
