#include "game/level/parts/DarkModeControl.h"

#include "engine/tween/Animator.h"

namespace ragtag {

void DarkModeControl::SetDarkTheme(float delay) {
    if (std::exchange(isInDark, true)) return;
    content->SetActive(true);
    CallAfter("SetDark", delay, [this] { animator->Play(Dark); });
}

void DarkModeControl::CloseDark(float delay) {
    if (!content->IsActiveSelf() || !std::exchange(isInDark, false)) return;
    CallAfter("SetClose", delay, [this] { animator->Play(CloseDarkState); });
}

void DarkModeControl::FollowCharacter(Entity& target) {
    GetEntity().SetParent(target);
    GetEntity().SetLocalPosition({});
}

}  // namespace ragtag
