/// The plane's basic values: vectors, rectangles and affine maps. Y points up, angles are degrees
/// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ragtag {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without a tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        // Lengths up to 1e-5 count as zero too, so that a division by next to nothing does not
        // turn rounding errors into a direction.
        return length > 1e-5f ? *this / length : Vec2{};
    }
    // From -180 to 180: {0, 1} gives 90 and {0, -1} gives -90.
    float Angle() const { return std::atan2(y, x) * RadToDeg; }
    // A quarter turn counter-clockwise: {1, 0} becomes {0, 1}.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise of `a`: {1, 0} and {0, 1} give 1, and swapped they give
// -1.
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// `t` is not clamped: from 0 to 10, a `t` of 1.5 gives 15.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Does not overshoot: with a step of 3, going from 2 to 10 gives 5, and from 9 gives 10. `maxStep`
// must not be negative, as std::clamp needs its bounds in order.
constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // Equal points are caught by the comparison for any step from 0 up, so the division does not
    // meet a distance of 0.
    return distance <= maxStep ? to : Lerp(from, to, maxStep / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 p) const {
        // The edges belong to the rectangle, here and in Overlaps, so two that merely touch do
        // overlap.
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr Rect Expanded(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr Rect Intersection(const Rect& o) const {
        // Where the two do not meet, `min` ends up above `max`: 0 to 1 and 2 to 3 give 2 to 1,
        // which contains no point.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    /// The point of the rectangle nearest to `p`.
    constexpr Vec2 Clamp(Vec2 p) const {
        // Unlike std::clamp, this stays defined for a rectangle whose `min` lies above its `max`;
        // `max` wins then.
        return {std::min(std::max(p.x, min.x), max.x), std::min(std::max(p.y, min.y), max.y)};
    }
};

/// Where a local space's axes and origin lie in its parent space.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        // The y axis is the turned x direction before any scaling, so the axes stay perpendicular
        // and a negative scale flips just its own axis.
        return {right * scale.x, right.Perpendicular() * scale.y, position};
    }
    // Leaves out the origin, so it suits offsets and velocities, while Point suits positions.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// The axis-aligned box around the mapped rectangle.
    Rect Bounds(const Rect& r) const {
        const Vec2 size = r.Size();
        // Each axis adds to the extent whatever its sign. A square of 2 by 2 turned by 45 degrees
        // has axis components of about 0.707, which gives a box 2 * 0.707 + 2 * 0.707, about 2.83,
        // wide.
        return Rect::Around(Point(r.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
    /// `local` first, then this.
    constexpr Affine operator*(const Affine& local) const {
        return {Direction(local.xAxis), Direction(local.yAxis), Point(local.origin)};
    }
    // A scale of {-1, 1} makes the cross product negative. With both factors negative it is
    // positive again, since that is just a half turn.
    constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }
    /// A map that is scaled to nothing has no inverse and gives one that only moves.
    constexpr Affine Inverse() const {
        const float determinant = Cross(xAxis, yAxis);
        if (determinant == 0) return {{1, 0}, {0, 1}, -origin};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Needs the inverted axes first, for the origin must map back to zero. With a scale of 2
        // and an origin of {4, 0}, the axes become 0.5 long and the origin {-2, 0}, so {4, 0}
        // gives 2 - 2 = 0.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace ragtag
