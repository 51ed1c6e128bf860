/// The shockwave around the squad.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class ShockwareController : public Component {
public:
    void Active();
};

}  // namespace ragtag
