/*
 * Draws the house network's ads with gameplay tips as their content. HouseAdCards hands the
 * provider two callbacks, which open the banner or the card; the card then reports back through
 * CardRewarded and CardClosed.
 */
#include "game/services/ads/HouseAdCards.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/services/ads/GameplayTips.h"
#include "platform/Platform.h"
#include "platform/ads/HouseAdProvider.h"

namespace ragtag {
namespace {

constexpr float SecondsPerBannerTip = 15;

}  // namespace

void TipWidgets::ShowNextTip() const {
    const GameplayTip& next = NextGameplayTip();
    icon->SetSprite(next.icon);
    title->SetText(next.title);
    text->SetText(next.text);
}

void HouseBanner::Show(bool atTop) {
    // Anchor and pivot share the edge, so the banner lies against it and grows inward.
    const Vec2 edge = atTop ? Anchor::Top : Anchor::Bottom;
    RectOf(GetEntity()).SetAnchor(edge);
    RectOf(GetEntity()).SetPivot(edge);
    SetActive(true);
}

Routine HouseBanner::RotateTips() {
    while (true) {
        tip.ShowNextTip();
        co_await RealSeconds(SecondsPerBannerTip);
    }
}

void HouseAdCard::Show(AdFormat format, HouseAdProvider& network) {
    // Must be set before the card can count down or close, as both report to it.
    provider = &network;
    const bool rewarded = format == AdFormat::Rewarded;
    tip.ShowNextTip();
    tapToClose->SetActive(!rewarded);
    countdown->SetActive(rewarded);
    collectButton->SetActive(false);
    SetActive(true);
    if (rewarded) StartRoutine(CountDown());
}

Routine HouseAdCard::CountDown() {
    // Counts real time, since game time stands still under the ad. The text rounds up: 0.5 seconds
    // in, 2.5 are left and it reads 3; it never reads 0, because the loop ends first.
    for (float watched = 0; watched < SecondsToReward; watched += Time::RealDelta()) {
        countdownGauge->fillAmount = watched / SecondsToReward;
        countdownText->SetText(
            fmt::format("Reward in {}", static_cast<int>(std::ceil(SecondsToReward - watched))));
        co_await NextFrame();
    }
    countdown->SetActive(false);
    collectButton->SetActive(true);
    // The reward is reported when the wait ends, not when the collect button is pressed.
    provider->CardRewarded();
}

void HouseAdCard::OnClosed() {
    BaseUIComp::OnClosed();
    provider->CardClosed();
}

void HouseAdCards::OnCreate() {
    auto* house = dynamic_cast<HouseAdProvider*>(Platform::Current().ads.get());
    // With another provider nothing is hooked up, and the cards stay unused.
    if (!house) return;
    house->showCard = {*this, [this, house](AdFormat format, bool atTop) {
                           if (format == AdFormat::Banner) {
                               banner->Show(atTop);
                           } else {
                               card->Show(format, *house);
                           }
                       }};
    house->hideBanner = {*this, [this] { banner->SetActive(false); }};
}

}  // namespace ragtag
