/// A bar over something in a level that shows for a second after each change of its health.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class SpriteRenderer;

class HealthBar : public Component {
public:
    Ref<Entity> healthParentObj;
    Ref<SpriteRenderer> fillHealthImage;
    /// Lies behind the fill, and shows what was just lost before it catches up.
    Ref<SpriteRenderer> fillHealthFakeImage;
    /// The size of a full fill.
    Vec2 sizeDeltaFillHealth{2, 0.3f};
    /// The next loss is caught up with at once, without the usual wait.
    bool isSubtract = false;

    virtual void UpdateDisplayHealth(float current, float max);
    void DelayDisableHealthParentObj() { healthParentObj->SetActive(false); }
    /// Against other bars; the pieces of this one keep their order among themselves.
    void SetSortingOrder(int order);

    void OnCreate() override { DelayDisableHealthParentObj(); }

private:
    void SetWidth(SpriteRenderer& fill, float width) const;
    void HideSoon();

    int sortingOrder = 0;
};

}  // namespace ragtag
