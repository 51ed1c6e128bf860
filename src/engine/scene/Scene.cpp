#include "engine/scene/Scene.h"

#include <optional>

#include "engine/scene/Prefabs.h"
#include "engine/scene/Scheduler.h"

namespace ragtag {
namespace {

struct SceneState {
    Ref<Entity> root;
    Ref<Entity> survivingRoot;
    std::string name;
    std::optional<std::string> requested;
    std::vector<std::unique_ptr<Object>> destroyed;
};

SceneState& State() { return AppLocal<SceneState>(); }

}  // namespace

Entity& Scene::Root() {
    if (!State().root) State().root = new Entity("Scene", nullptr);
    return *State().root;
}

Entity& Scene::SurvivingRoot() {
    if (!State().survivingRoot) State().survivingRoot = new Entity("Surviving", nullptr);
    return *State().survivingRoot;
}

void Scene::LoadAsync(std::string name) { State().requested = std::move(name); }
bool Scene::IsLoading() { return State().requested.has_value(); }
const std::string& Scene::Name() { return State().name; }

void Scene::FinishLoad() {
    if (!IsLoading()) return;
    State().name = *std::exchange(State().requested, std::nullopt);
    Root().Destroy();
    // No frame is under way, so the new scene can have the old one's memory instead of growing beside it.
    AppLocal<Scheduler>().Sweep();
    FreeDestroyed();
    Survive("loading a scene", [] { Prefabs::Instantiate("Scenes/" + Name(), Root()); });
}

void Scene::FreeAtFrameEnd(std::unique_ptr<Object> object) { State().destroyed.push_back(std::move(object)); }
void Scene::FreeDestroyed() { State().destroyed.clear(); }

void Scene::DestroyAll() {
    // The scene goes first, while the managers that it says goodbye to still exist.
    while (State().root || State().survivingRoot) {
        (State().root ? State().root : State().survivingRoot)->Destroy();
    }
}

}  // namespace ragtag
