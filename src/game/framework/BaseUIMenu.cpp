/*
 * Closes a panel through its popup animation if that is active, and otherwise by calling OnClosed
 * directly.
 */
#include "game/framework/BaseUIMenu.h"

#include "game/framework/CanvasManager.h"
#include "game/framework/PopupAnimation.h"

namespace ragtag {

void BaseUIComp::Close() {
    auto* animation = GetEntity().Get<PopupAnimation>();
    if (animation && animation->IsActiveAndEnabled()) {
        animation->Close();
    } else if (GetEntity().IsActiveSelf()) {
        // A panel that is already hidden is left alone, so OnClosed does not run for it again.
        OnClosed();
    }
}

bool BaseUIComp::IsClosing() const {
    const auto* animation = GetEntity().Get<PopupAnimation>();
    return animation && animation->IsClosing();
}

void BaseUIMenu::Pop() { CanvasManager::PopSelf(this, false); }

}  // namespace ragtag
