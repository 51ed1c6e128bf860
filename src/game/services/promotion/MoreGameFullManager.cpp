/*
 * Fills the panel with a game and its picture, holds back the close button for a while, and
 * answers true through the callback when the panel closes.
 */
#include "game/services/promotion/MoreGameFullManager.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/services/promotion/MoregameManager.h"

namespace ragtag {
namespace {

constexpr float CloseButtonDelay = 3;

}  // namespace

void MoreGameFullManager::Show(const MoregameInfor& game, std::shared_ptr<const Sprite> picture,
                               Callback<bool> onClosed) {
    infor = game;
    // Kept for the panel's lifetime, because the image below holds only a raw pointer to it.
    shownPicture = std::move(picture);
    moreGameCallBack = std::move(onClosed);

    const Vec2 screen = ScreenRect().Size();
    // A portrait game on a 1920 by 1080 screen still gets the landscape layout.
    const bool portrait = infor.Portrait && screen.x <= screen.y;
    portraitContent->SetActive(portrait);
    landscapeContent->SetActive(!portrait);
    (portrait ? ImgPortrait : ImgLandscape)->sprite = shownPicture.get();
}

void MoreGameFullManager::Download() { MoregameManager::Instance().OnClick(*this); }

void MoreGameFullManager::OnEnable() { StartRoutine(DelayCloseButton()); }

Routine MoreGameFullManager::DelayCloseButton() {
    closeBtn->SetActive(false);
    // Real seconds, since `standstill` holds the game's time while the panel is open.
    co_await RealSeconds(CloseButtonDelay);
    closeBtn->SetActive(true);
}

void MoreGameFullManager::OnClosed() {
    moreGameCallBack(true);
    GetEntity().Destroy();
}

}  // namespace ragtag
