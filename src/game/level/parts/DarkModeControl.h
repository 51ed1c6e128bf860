/// The darkness of a level whose lights are out, with its circle of light around the squad.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class Animator;

class DarkModeControl : public SingletonComponent<DarkModeControl> {
public:
    static constexpr std::string_view Dark = "dark";
    static constexpr std::string_view CloseDarkState = "close dark";

    Ref<Animator> animator;
    Ref<Entity> content;

    void SetDarkTheme(float delay);
    void CloseDark(float delay);
    void FollowCharacter(Entity& target);
    bool IsInDark() const { return isInDark; }

private:
    bool isInDark = false;
};

}  // namespace ragtag
