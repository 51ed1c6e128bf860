/*
 * Shows the shop as a popup, turns its pages, and keeps the ad banner and the sound of gameplay
 * out of its way while it is up. Open has two paths: a closed shop is pushed and Init jumps to the
 * page, while an open one glides there, and both take the page from PageFor. OnEnable hides the
 * banner and OnDisable brings it back, but the mute event of OnEnable is answered in Pop.
 */
#include "game/meta/shop/IAPShopPopup.h"

#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/hud/GameplayMenu.h"
#include "game/meta/home/ScrollSnapRect2.h"
#include "game/services/API.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/ui/common/SubInfoPopup.h"

namespace ragtag {

void IAPShopPopup::Open(const UIArgs& args) {
    if (CanvasManager::IsPopupShow(GlobalUIInfo::IAPShopPopup))
        return I()->SelectPageLerp(I()->PageFor(args));
    CanvasManager::Push(GlobalUIInfo::IAPShopPopup, args);
}

// The first argument is read as the page number, so {2} gives page 2. It is not checked against
// the pages there are.
int IAPShopPopup::PageFor(const UIArgs& args) const {
    return args.Size() > 0 ? args.At<int>(0) : scrollSnapRect->startingPage;
}

void IAPShopPopup::Init(const UIArgs& args) { SelectPage(PageFor(args)); }

void IAPShopPopup::SelectPage(int page) { scrollSnapRect->SetPage(page); }
void IAPShopPopup::SelectPage_SP(int page) { scrollSnapRect_SP->SetPage(page); }
void IAPShopPopup::SelectPageLerp(int page) { scrollSnapRect->LerpToPage(page); }
void IAPShopPopup::OpenSubPopup() { subInfo->SetActive(true); }
void IAPShopPopup::CloseSubPopup() { subInfo->Close(); }

void IAPShopPopup::OnEnable() {
    API::Instance().HideBanner();
    PostEvent(EventID::ShowPopupMuteAudioGameplay, this);
    ShowAmounts();
}

// The amounts are read again each time the popup is enabled. An amount of 500 reads "+ 500" when
// isPopupIngame is set and "+ 500 Coins" otherwise.
void IAPShopPopup::ShowAmounts() {
    const auto show = [this](UIText& label, int amount, std::string_view currency) {
        label.SetText(isPopupIngame ? fmt::format("+ {}", amount) : fmt::format("+ {} {}", amount, currency));
    };
    const IAPShopConfig& offers = RemoteConfigManager::Instance().iAPShopConfig;
    show(*bagOfGoldInfoText, offers.BagOfGoldPack, "Coins");
    show(*boxOfGoldInfoText, offers.BoxOfGoldPack, "Coins");
    show(*bigBoxOfGoldInfoText, offers.BigBoxOfGoldPack, "Coins");
    show(*largeBoxOfGoldInfoText, offers.LargeBoxOfGoldPack, "Coins");
    show(*handfulOfDiamondInfoText, offers.HandfulOfDiamond, "Diamonds");
}

/// Also when a result screen or a change of scene sweeps it away.
void IAPShopPopup::Pop() {
    BaseUIMenu::Pop();
    PostEvent(EventID::ClosePopupUnMuteAudioGameplay, this);
}

void IAPShopPopup::OnDisable() {
    // One of the three is enough to keep the banner hidden: a game in play, or either of these
    // popups still showing.
    const bool bannerStaysAway = GameplayMenu::Statics().isGamePlay ||
                                 CanvasManager::IsPopupShow(GlobalUIInfo::CharacterPopup) ||
                                 CanvasManager::IsPopupShow(GlobalUIInfo::LotteryPopup);
    if (!bannerStaysAway && API::Exists()) API::Instance().ShowBanner();
}

}  // namespace ragtag
