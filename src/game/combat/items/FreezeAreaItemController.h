/// The patch of frost, which slows zombies down.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class FreezeAreaItemController : public Component {
public:
    void ActiveFreeze();
};

}  // namespace ragtag
