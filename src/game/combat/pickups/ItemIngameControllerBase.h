/// Something that lies on the floor until a squad member touches it.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Entity.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class SpriteRenderer;
class WorldText;

/// Taking one from its pool is all it needs: `Spawn<ItemIngameControllerBase>(pool, at)`.
class ItemIngameControllerBase : public Component {
public:
    ItemIngameType itemIngameType = ItemIngameType::None;
    Ref<Collider> myCollider;
    Ref<SpriteRenderer> spriteRender;
    /// Optional.
    Ref<Entity> shadowFakeObj;
    /// Optional; shows the value while the pickup rises.
    Ref<WorldText> valueText;
    bool hasCollect = false;
    std::int64_t valueCollect = 1;

    virtual void SetupStart();
    void SetOrderLayer(SortingLayer layer);
    /// Hops to a random spot near that point, and never to one that the squad cannot reach.
    virtual void EffectMoveItem(float x, float y);
    void EnableCollider();
    void Collect();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Grants what the pickup holds.
    virtual void CollectPrivate() = 0;
    Vec2 Scattered(Vec2 around) const;
    void Hop(Vec2 landing, Callback<> onLanded);

    float hopHeight = 0.8f;
    Vec2 hopScatter{1.5f, 0.5f};
};

}  // namespace ragtag
