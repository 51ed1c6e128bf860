/// The on-screen stick that steers the squad.
#pragma once

#include "engine/ui/Control.h"

namespace ragtag {

class Joystick : public Control {
public:
    Vec2 Direction() const;
};

}  // namespace ragtag
