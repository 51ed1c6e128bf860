/*
 * Moves a component through creation, enabling, disabling and destruction, and passes its routines
 * and delayed calls to the scheduler. Whatever may change whether it runs ends in one refresh,
 * which compares the wanted state with the current one and calls a hook only on a difference.
 * Repeated calls are therefore harmless, which the entity's walks rely on.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace ragtag {

Vec2 Component::Position() const { return entity->Position(); }
void Component::SetPosition(Vec2 position) { entity->SetPosition(position); }
void Component::SetActive(bool active) { entity->SetActive(active); }

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::DestroyComponent() {
    if (finished) return;
    Finish();
    // Expires only after the hooks have run; ownership then passes from the entity to the scene,
    // as this method may be running inside one of the component's own hooks.
    Expire();
    Scene::FreeAtFrameEnd(entity->Release(*this));
}

void Component::Create() {
    if (created || finished || !entity->IsActiveInHierarchy()) return;
    created = true;
    Survive(entity->name, [this] { OnCreate(); });
}

void Component::Refresh() {
    const bool shouldRun = created && enabled && !finished && entity->IsActiveInHierarchy();
    if (shouldRun == running) return;
    // Set before the hook, so that a hook which calls `SetEnabled` compares against the new state.
    running = shouldRun;
    if (running) {
        AppLocal<Scheduler>().Add(*this);
        Survive(entity->name, [this] { OnEnable(); });
    } else {
        AppLocal<Scheduler>().Remove(*this);
        Survive(entity->name, [this] { OnDisable(); });
    }
}

void Component::Finish() {
    // With the flag set first, the refresh below can only disable, and `OnDestroy` cannot start
    // new routines.
    if (std::exchange(finished, true)) return;
    Refresh();
    if (created) Survive(entity->name, [this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (finished || !entity->IsActiveInHierarchy()) return;
    mayHaveRoutines = true;
    AppLocal<Scheduler>().StartRoutine(*this, name, std::move(routine));
}

void Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (mayHaveRoutines) AppLocal<Scheduler>().StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
    // Null asks for all names, since an empty name is what unnamed routines are started under.
    if (std::exchange(mayHaveRoutines, false)) AppLocal<Scheduler>().StopRoutines(*this, std::nullopt);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
    AppLocal<Scheduler>().CallAfter(*this, name, seconds, std::move(call));
}

void Component::CancelCall(std::string_view name) { AppLocal<Scheduler>().CancelCalls(*this, name); }
void Component::CancelAllCalls() { AppLocal<Scheduler>().CancelCalls(*this, std::nullopt); }

}  // namespace ragtag
