/// A banner that pops in each time it is shown, stays for a moment and pops out again, as a popup opens
/// and closes.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// It fades through the `CanvasGroup` of its entity, which it leaves active. It runs in real time.
class PassingBanner : public Component {
public:
    /// The scale that it grows from and shrinks back to.
    static constexpr float SmallScale = 0.4f;

    /// From its entry until it is gone.
    explicit PassingBanner(float seconds) : seconds(seconds) {}

    void OnEnable() override { StartRoutine(Pass()); }

private:
    Routine Pass();

    float seconds;
};

}  // namespace ragtag
