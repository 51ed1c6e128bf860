/// Everything that describes a particle effect. Name only what differs from the defaults, in this order.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/render/SortingLayer.h"

namespace ragtag {

/// One value, or `{least, most}` for a value drawn anew for each particle.
struct Varied {
    constexpr Varied(float value = 0) : least(value), most(value) {}
    constexpr Varied(float least, float most) : least(least), most(most) {}

    float least;
    float most;
};

/// Lengths are in the units of the emitter's entity, times in seconds, angles in degrees.
///
///     entity.Add<ParticleSystem>(ParticleConfig{
///         .sprites = {"fx/sparks/streak"}, .blend = Blend::Additive, .burst = 12,
///         .life = {0.2f, 0.4f}, .speed = {4, 9}, .size = 0.3f, .drag = 5, .sizeOverLife = {1, 0}});
struct ParticleConfig {
    /// Each particle takes one at random. Looked up when the system is made.
    std::vector<std::string_view> sprites{};
    Blend blend = Blend::Normal;
    SortingLayer layer = SortingLayer::Effect;
    int order = 0;

    // When particles are born.
    bool playOnEnable = true;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;          ///< At the start, and again with each loop.
    float rate = 0;         ///< A second, while the duration lasts.
    float ratePerUnit = 0;  ///< For each unit that the emitter moves: a trail.

    // Where they are born, and which way they go.
    Vec2 offset{};
    float radius = 0;     ///< Anywhere this close to the offset; in a full circle they then fly outwards.
    float direction = 0;  ///< The middle of the cone; 0 is the entity's right, 90 is up.
    float spread = 360;   ///< The whole width of the cone.
    float flatten = 1;    ///< Scales the height of places and speeds; about 0.5 lays a ring on the floor.
    /// Whether living particles move with the entity, rather than staying where they were born.
    bool localSpace = false;

    // What each starts with.
    Varied life = 0.5f;
    Varied speed = 0;
    Varied size = 1;  ///< The width that the sprite is drawn at.
    Varied rotation = 0;
    Varied spin = 0;  ///< Degrees a second.

    // How they change.
    float gravity = 0;  ///< Downwards; below 0 they rise.
    float drag = 0;     ///< After 1 / drag seconds about a third of the speed is left.
    bool faceVelocity = false;
    float stretch =
        0;  ///< Faces the velocity, and adds the distance covered in this many seconds to the width.
    /// Both are evenly spaced from birth to death; one entry is a constant.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{Color{}, Color{}, Color{}.WithAlpha(0)};

    int maxParticles = 200;
};

}  // namespace ragtag
