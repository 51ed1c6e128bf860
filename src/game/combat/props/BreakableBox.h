/// A box that the squad can shoot to pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag {

class HealthBar;

/// It shares its entity with its hit area, on `Layers::Character` and tagged `WoodBoxBuff` or `DynamiteBox`:
/// `collider.Get<BreakableBox>()` finds either kind.
class BreakableBox : public Component {
public:
    Ref<HealthBar> canvasItemControl;
    /// What shots hit, and what feet bump into.
    Ref<Collider> myCollider;
    Ref<Collider> myCollider2;
    /// The picture that shakes.
    Ref<Entity> boxAnimation;
    std::vector<Ref<Entity>> listObjShow;
    std::int64_t maxHealth = 100;
    std::int64_t currentHealth = 100;
    float timeCanAimStay = 0.1f;

    bool onBecamVisible = false;
    /// False once it is broken.
    bool canAim = true;
    bool canAimStay = true;

    void Hit(std::int64_t dame);
    /// For a beam that stays on it: counts at most once in `timeCanAimStay`.
    void HitWithStay(std::int64_t dame);
    void SetCanAimStay() { canAimStay = true; }

    void OnBecameVisible() override { onBecamVisible = true; }
    void OnBecameInvisible() override { onBecamVisible = false; }

protected:
    virtual void BreakPrivate() = 0;
    void SetCollidersEnabled(bool on);

private:
    void Shake();
    void Break();
};

}  // namespace ragtag
