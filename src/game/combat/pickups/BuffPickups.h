/// The two drops that give the whole squad a timed buff.
#pragma once

#include "game/combat/pickups/ItemIngameControllerBase.h"

namespace ragtag {

class Buff;

/// Each squad member gets a copy of its own.
void BuffWholeSquad(const Buff& buff);

class BuffPickup : public ItemIngameControllerBase {
protected:
    BuffPickup() {
        hopHeight = 0.5f;
        hopScatter.x = 1;
    }
};

/// Heals whoever is hurt, over a few seconds.
class BuffHealthItemController : public BuffPickup {
protected:
    void CollectPrivate() override;
};

class BuffSpeedItemController : public BuffPickup {
protected:
    void CollectPrivate() override;
};

}  // namespace ragtag
