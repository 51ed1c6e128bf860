/*
 * Shows the close button one frame after each opening and hides it on closing; once closed, the
 * popup hands control to the gameplay menu.
 */
#include "game/level/boosters/BoosterItemPopup.h"

#include "game/level/hud/GameplayMenu.h"

namespace ragtag {

void BoosterItemPopup::OnEnable() { StartRoutine(ShowCloseButton()); }

Routine BoosterItemPopup::ShowCloseButton() {
    closeButton->SetActive(false);
    co_await NextFrame();
    closeButton->SetActive(true);
}

void BoosterItemPopup::Close() {
    closeButton->SetActive(false);
    BaseUIComp::Close();
}

void BoosterItemPopup::OnClosed() {
    BaseUIMenu::OnClosed();
    GameplayMenu::I()->CheckPlayCloseBooster();
}

}  // namespace ragtag
