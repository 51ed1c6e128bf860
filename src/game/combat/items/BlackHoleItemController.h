/// The black hole, which draws zombies in.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class BlackHoleItemController : public Component {
public:
    void ActiveBlackHole();
};

}  // namespace ragtag
