/*
 * Drop() takes an item from the pool and flies it down, and Arrive() hides its body, runs the
 * caller's callback and leaves the trail time to fade.
 */
#include "game/combat/items/FallingItem.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {
namespace {

constexpr float DropHeight = 20;
constexpr float DropScatter = 10;
constexpr float TrailSeconds = 2;

}  // namespace

void FallingItem::Drop(NamePrefabPool key, Vec2 target, float speed, Ease ease, Callback<> onArrival) {
    const Vec2 above{Random::Range(-DropScatter, DropScatter), DropHeight};
    auto& item = Spawn<FallingItem>(key, target + above);
    item.onArrival = std::move(onArrival);
    // Arrive() hid the body of a reused item.
    item.body->SetActive(true);
    // The reverse of the offset is the flight direction: from (10, 20) off the target it heads
    // along (-10, -20).
    item.body->SetRotation((-above).Angle());
    Tween::Move(item.GetEntity(), target, speed)
        .SpeedBased()
        .SetEase(ease)
        .OnComplete({item, &FallingItem::Arrive});
}

void FallingItem::Arrive() {
    body->SetActive(false);
    trail->Stop();
    PoolingManager::Instance().DisableObject(GetEntity(), TrailSeconds);
    onArrival();
}

}  // namespace ragtag
