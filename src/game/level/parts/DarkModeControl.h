/// The darkness of a level whose lights are out, with its circle of light around the squad.
#pragma once

#include <array>

#include "game/framework/Singletons.h"

namespace ragtag {

class Animator;

class DarkModeControl : public SingletonComponent<DarkModeControl> {
public:
    static constexpr std::string_view Dark = "dark";
    static constexpr std::string_view CloseDarkState = "close dark";

    struct Ring {
        /// From the middle of the light, in world units.
        float radius;
        float opacity;
    };
    /// How dark it is when all the lights are out, from the edge of the full light to beyond any view. It is
    /// drawn from these, and what it hides is judged by them.
    static constexpr std::array<Ring, 5> Rings{
        {{3.8f, 0}, {5.2f, 0.22f}, {6.8f, 0.78f}, {8, 0.96f}, {90, 0.96f}}};
    /// Under this much shade the colours of a zombie or a cage sink into the floor's: it cannot be made out.
    static constexpr float HidingShade = 0.9f;

    Ref<Animator> animator;
    /// Centred on the light.
    Ref<Entity> content;
    /// How far the lights are out, from 0 to 1, as they stutter off and on.
    float strength = 0;

    void SetDarkTheme(float delay);
    void CloseDark(float delay);
    void FollowCharacter(Entity& target);
    bool IsInDark() const { return isInDark; }

    /// How much of what lies there the dark covers now, from 0 to 1.
    float ShadeAt(Vec2 world) const;
    /// Whether the dark hides all of that area of the level, in world units.
    bool Hides(const Rect& area) const;

private:
    bool isInDark = false;
};

}  // namespace ragtag
