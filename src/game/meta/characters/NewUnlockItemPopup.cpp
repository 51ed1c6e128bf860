/*
 * Shows a skin and remembers whether the level was won, which picks the result screen pushed on
 * closing. It grants nothing itself.
 */
#include "game/meta/characters/NewUnlockItemPopup.h"

#include "game/config/GameConfiguration.h"
#include "game/framework/CanvasManager.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/services/API.h"

namespace ragtag {

void NewUnlockItemPopup::Init(const UIArgs& args) {
    // Without arguments the popup keeps its earlier contents; otherwise all three are expected, in
    // this order.
    if (args.Size() == 0) return;
    const int charId = args.At<int>(0);
    const int skinId = args.At<int>(1);
    isWin = args.At<bool>(2);
    nameText->SetText(GameConfiguration::GetNameCharById(charId, skinId));
    figure->Show(charId, skinId);
}

void NewUnlockItemPopup::OnEnable() { API::Instance().ShowBanner(); }

void NewUnlockItemPopup::OnDisable() {
    // During shutdown the service may be gone before this screen.
    if (API::Exists()) API::Instance().HideBanner();
}

void NewUnlockItemPopup::OnClosed() {
    // This screen leaves before the result is pushed, so that `Pop` does not take the result away.
    Pop();
    CanvasManager::Push(isWin ? GlobalUIInfo::WinPopup : GlobalUIInfo::LosePopup);
}

}  // namespace ragtag
