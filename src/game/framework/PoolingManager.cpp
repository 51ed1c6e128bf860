/*
 * Hands out entities by key, where an inactive copy in a pool's list is a free one. DefinePool
 * fills a table that belongs to the application, and it has to do so before OnStart makes the
 * starting copies from it. Take reuses a free copy or adds one, and DisableObject releases it
 * later through a routine.
 */
#include "game/framework/PoolingManager.h"

#include "engine/tween/Tween.h"

namespace ragtag {
namespace {

struct PoolDefinitions {
    std::array<PoolingInfo, EnumCount<NamePrefabPool>> objectPoolingInfo;
};

PoolingInfo& InfoOf(NamePrefabPool key) {
    return AppLocal<PoolDefinitions>().objectPoolingInfo.at(static_cast<size_t>(key));
}

/// Keeps one use of an object from reaching into the next.
class PooledObject final : public Component {
public:
    // Deactivation is the release, so a tween left from this use cannot go on moving the object in
    // its next one.
    void OnDisable() override { Tween::KillAllInside(GetEntity()); }

    unsigned timesTaken = 0;
};

unsigned TimesTaken(const Entity& object) {
    const auto* pooled = object.Get<PooledObject>();
    // An object from outside the pools keeps 0, so its timed release is never called off.
    return pooled ? pooled->timesTaken : 0;
}

Routine ReleaseAfter(Ref<Entity> object, float time) {
    // Read before the wait. If this is use 3 and the object is taken again meanwhile, the count is
    // 4 and the old timer leaves it alone.
    const unsigned use = TimesTaken(*object);
    co_await Seconds(time);
    if (object && TimesTaken(*object) == use) object->SetActive(false);
}

}  // namespace

void DefinePool(NamePrefabPool key, int countStartSpawn, Entity::Builder templateObject) {
    // Defining a key again affects later copies only; those already in the pool stay as they were
    // built.
    InfoOf(key) = {std::move(templateObject), countStartSpawn};
}

bool IsPoolDefined(NamePrefabPool key) { return static_cast<bool>(InfoOf(key).templateObject); }

void PoolingManager::OnStart() {
    for (const NamePrefabPool key : EnumValues<NamePrefabPool>) {
        // A key without a definition has a count of 0 and is passed over.
        for (int i = 0; i < InfoOf(key).countStartSpawn; ++i) AddCopy(key);
    }
}

PoolingManager::ParrentPoolInfo& PoolingManager::PoolOf(NamePrefabPool key) {
    ParrentPoolInfo& pool = listParrentPool[static_cast<size_t>(key)];
    // Made on first use, and again if the container has been destroyed.
    if (!pool.parrentSpawnObj)
        pool.parrentSpawnObj = GetEntity().AddChild(fmt::format("{} Pool", EnumName(key)));
    return pool;
}

Entity& PoolingManager::AddCopy(NamePrefabPool key) {
    ParrentPoolInfo& pool = PoolOf(key);
    return *pool.listObjectPool.emplace_back(
        pool.parrentSpawnObj->BuildChild(std::string(EnumName(key)), [key](Entity& copy) {
            copy.Add<PooledObject>();
            InfoOf(key).templateObject(copy);
            copy.SetActive(false);
        }));
}

Entity* PoolingManager::Take(NamePrefabPool key, std::optional<Vec2> position, Entity* parent) {
    if (!IsPoolDefined(key)) return nullptr;
    ParrentPoolInfo& pool = PoolOf(key);
    // Asks for the object's own flag: a copy that is merely hidden by an inactive parent is still
    // in use.
    const auto idle = std::ranges::find_if(pool.listObjectPool,
                                           [](const Entity* each) { return each && !each->IsActiveSelf(); });
    Entity& object = idle != pool.listObjectPool.end() ? **idle : AddCopy(key);

    // Counted before activation, so a timed release started while the object wakes belongs to this
    // use.
    ++object.Get<PooledObject>()->timesTaken;
    // Taken loose, it goes home to the pool: left under the parent of an earlier use, it would follow
    // that parent about and vanish with it.
    object.SetParent(parent ? *parent : *pool.parrentSpawnObj);
    if (position) object.SetPosition(*position);
    object.SetActive(true);
    return &object;
}

Entity* PoolingManager::GetObject(NamePrefabPool key, Entity* parent) {
    return Take(key, std::nullopt, parent);
}

Entity* PoolingManager::GetObject(NamePrefabPool key, Vec2 position, Entity* parent) {
    return Take(key, position, parent);
}

// The routine runs on the manager, so it does not depend on the object staying active.
void PoolingManager::DisableObject(Entity& object, float time) { StartRoutine(ReleaseAfter(object, time)); }

void PoolingManager::DisableAllObject() {
    // Pending releases have nothing left to do once everything is inactive.
    StopAllRoutines();
    for (ParrentPoolInfo& pool : listParrentPool) {
        auto& objects = pool.listObjectPool;
        std::erase(objects, nullptr);
        // By index and with a fresh null check, since deactivating one object may run code that
        // destroys others or adds copies to this list.
        for (size_t i = objects.size(); i-- > 0;) {
            if (objects[i]) objects[i]->SetActive(false);
        }
    }
}

Entity& SpawnEffect(NamePrefabPool key, Vec2 position, float lifetime) {
    auto& pools = PoolingManager::Instance();
    Entity* effect = pools.GetObject(key, position);
    // GetObject answers an undefined key with null; here it is an error, as the caller is promised
    // an entity.
    if (!effect) throw std::logic_error(fmt::format("the pool {} is not defined", EnumName(key)));
    pools.DisableObject(*effect, lifetime);
    return *effect;
}

}  // namespace ragtag
