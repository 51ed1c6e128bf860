/// The curves along which tweens and animator states move from 0 to 1.
#pragma once

namespace ragtag {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutQuart,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InOutElastic
};

/// `t` is clamped to 0..1. The back and elastic curves overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace ragtag
