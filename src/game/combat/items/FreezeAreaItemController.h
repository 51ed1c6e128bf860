/// The patch of frost, which slows zombies down.
#pragma once

#include "game/combat/items/ItemField.h"

namespace ragtag {

class FreezeAreaItemController : public ItemField {
public:
    FreezeAreaItemController();

    void ActiveFreeze() { Throw(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ragtag
