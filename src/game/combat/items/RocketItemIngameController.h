/// One rocket of the rocket rain.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class RocketItemIngameController : public Component {
public:
    void Active();
};

}  // namespace ragtag
