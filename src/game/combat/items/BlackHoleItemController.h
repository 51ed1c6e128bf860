/// The black hole, which draws zombies in.
#pragma once

#include "game/combat/items/ItemField.h"

namespace ragtag {

class BlackHoleItemController : public ItemField {
public:
    BlackHoleItemController();

    void ActiveBlackHole() { Throw(); }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ragtag
