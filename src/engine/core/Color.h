/// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace ragtag {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// `Color::Hex(0x1d1a2f)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask: 0x1d1a2f >> 16 & 255 is 0x1d, or 29, so red is 29
        // / 255, about 0.114.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints channel by channel, alpha included; white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Alpha is blended apart from the colour, so halfway from white to {0, 0, 0, 0} is a
// half-transparent grey, not white.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace ragtag
