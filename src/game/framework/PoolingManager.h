/// Pools of short-lived objects: a get reuses an inactive one or makes another, and deactivating releases it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/framework/NamePrefabPool.h"
#include "game/framework/Singletons.h"

namespace ragtag {

struct PoolingInfo {
    Entity::Builder templateObject;
    /// Copies made at the start, so that the usual load creates nothing in play.
    int countStartSpawn = 0;
};

/// For the content layer: what the pool of a key holds. Copies get their first hook when they are first
/// taken.
void DefinePool(NamePrefabPool key, int countStartSpawn, Entity::Builder templateObject);
bool IsPoolDefined(NamePrefabPool key);

class PoolingManager : public SingletonComponent<PoolingManager> {
public:
    void OnStart() override;

    /// An active object, under `parent` or else in its pool's container. Null for a key that is not defined.
    Entity* GetObject(NamePrefabPool key, Entity* parent = nullptr);
    /// The object stands at the position before it wakes, so nothing happens where it was last used.
    Entity* GetObject(NamePrefabPool key, Vec2 position, Entity* parent = nullptr);
    /// Releases the object after that much game time, unless it has been released and taken again meanwhile.
    void DisableObject(Entity& object, float time);
    void DisableAllObject();

private:
    struct ParrentPoolInfo {
        Ref<Entity> parrentSpawnObj;
        std::vector<Ref<Entity>> listObjectPool;
    };

    Entity* Take(NamePrefabPool key, std::optional<Vec2> position, Entity* parent);
    ParrentPoolInfo& PoolOf(NamePrefabPool key);
    Entity& AddCopy(NamePrefabPool key);

    std::array<ParrentPoolInfo, EnumCount<NamePrefabPool>> listParrentPool;
};

/// Takes an object and gives its `T`. Throws when the pool is not defined or holds something else.
template <class T>
T& Spawn(NamePrefabPool key, Vec2 position, Entity* parent = nullptr) {
    return *Ref<T>(Ref<Entity>(PoolingManager::Instance().GetObject(key, position, parent))->Get<T>());
}

/// Shows a pooled effect at a position and releases it after that much game time.
Entity& SpawnEffect(NamePrefabPool key, Vec2 position, float lifetime);

}  // namespace ragtag
