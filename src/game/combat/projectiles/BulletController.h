/// The plain bullet, which is heard when it strikes.
#pragma once

#include "game/combat/projectiles/BulletBase.h"

namespace ragtag {

class BulletController : public BulletBase {
protected:
    void SetAudioForBulletTrigger(TypeBulletTrigger struck) override;
};

}  // namespace ragtag
