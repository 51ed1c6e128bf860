/*
 * Maps progress to eased progress by building the out and in-out curves from a few in curves.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace ragtag {
namespace {

constexpr float Overshoot = 1.7f;

float Quad(float t) { return t * t; }
float Quart(float t) { return Quad(Quad(t)); }
// Dips below 0 first: at 0.5 it gives 0.25 * (1.35 - 1.7), about -0.09.
float Back(float t) { return t * t * ((Overshoot + 1) * t - Overshoot); }
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.45f); }

// Turns the curve around both axes: `Quad` at 0.25 becomes 1 - 0.5625 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // Pins both ends exactly, which `Elastic` needs because it is not quite 0 at 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InOutQuart:
            return InOut(Quart, t);
        case Ease::InOutSine:
            return (1 - std::cos(t * Pi)) / 2;
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::InOutElastic:
            return InOut(Elastic, t);
    }
    return t;
}

}  // namespace ragtag
