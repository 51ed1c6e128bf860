/// A control that acts as soon as it is touched, not when it is let go.
#pragma once

#include "engine/ui/Control.h"

namespace ragtag {

class PressHandler : public Control {
public:
    Signal<> OnPress;

    void OnPointerDown(const PointerEvent&) override { OnPress(); }
};

}  // namespace ragtag
