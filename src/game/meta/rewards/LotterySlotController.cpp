/*
 * Pays a box's prize when it is clicked and shows it once the lid is off. OpenBox grants the
 * prize, or keeps a currency in winnings, and starts Reveal; the winnings fly in from there, or
 * earlier if the popup closes first. CloseBox makes the slot ready for a new round and has to run
 * before the calls that choose a button or start the appearance.
 */
#include "game/meta/rewards/LotterySlotController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/meta/characters/HeroFigure.h"
#include "game/meta/characters/HeroRewards.h"
#include "game/savegame/GameData.h"
#include "game/ui/common/AddItemEffectManager.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {
namespace {

using TypeItemLottery = LotteryPopup::TypeItemLottery;

constexpr float GrowSeconds = 0.35f;
constexpr float SwapSeconds = 0.5f;
constexpr float AdButtonDelay = 1.5f;

ItemResourceType ResourceOf(TypeItemLottery type) {
    switch (type) {
        case TypeItemLottery::COIN:
            return ItemResourceType::Coin;
        case TypeItemLottery::DIAMOND:
            return ItemResourceType::Diamond;
        case TypeItemLottery::SHIELD:
            return ItemResourceType::Shield;
        case TypeItemLottery::SHOCKWARE:
            return ItemResourceType::Shockware;
        case TypeItemLottery::ROCKETRAIN:
            return ItemResourceType::RocketRain;
        case TypeItemLottery::SKIN:
            break;
    }
    return ItemResourceType::None;
}

Tween& Grow(Entity& entity, float seconds) {
    Tween::Kill(entity);
    entity.SetLocalScale(0);
    return Tween::Scale(entity, 1, seconds).SetEase(Ease::OutBack);
}

}  // namespace

void LotterySlotController::OpenBox(TypeItemLottery type, int value, int charID) {
    if (std::exchange(isOpen, true)) return;
    // A running swap would otherwise turn the ad button back on over the open box.
    StopRoutine("Buttons");
    openNormalButton->SetActive(false);
    openWithAdsButton->SetActive(false);
    boxSkeleton->Play("open");
    PlaySound("OpenBoxLottery");

    const bool isSkin = type == TypeItemLottery::SKIN;
    isSkin ? PaySkin(charID, value) : PayItem({ResourceOf(type), value});
    StartRoutine(Reveal(isSkin ? rewardSkinObj : rewardItemObj));
}

void LotterySlotController::PayItem(Prize prize) {
    rewardItemIconImage->sprite = IconOf(prize.type);
    rewardItemValueText->SetText(fmt::format("+{}", prize.amount));
    // A currency waits in winnings until it flies in; anything else is granted here.
    if (prize.IsCurrency()) {
        winnings = AddItemEffectManager::Instance().Owe(prize.type, prize.amount);
    } else {
        prize.Grant(*this);
    }
}

void LotterySlotController::PaySkin(int charID, int skin) {
    characterSkeleton->Show(charID, skin);
    // Unlocked before the announcement, so that listeners find the skin already owned.
    GameData::I()->UnlockSkinByIdCharacter(charID, skin);
    HeroRewards::Announce(*this, charID, {EventID::ChangeSkin, EventID::UpdatePlayerStats});
}

Routine LotterySlotController::Reveal(Ref<Entity> display) {
    co_await RealSeconds(boxSkeleton->Duration("open"));
    textQuestionMark->SetActive(false);
    display->SetActive(true);
    // Runs once the display is on and before Grow shrinks it to nothing, as the icons start from
    // the one on it.
    FlyInWinnings();
    Grow(*display, GrowSeconds);
    PostEvent(EventID::UpdateData, this);
}

void LotterySlotController::FlyInWinnings() {
    if (!winnings) return;
    // Emptied as it is sent, so Reveal and the popup's Pop cannot send the same winnings twice.
    AddItemEffectManager::Instance().ShowItemsUIWithPos(
        std::exchange(winnings, nullptr), rewardItemIconImage->GetEntity(), Prize::FlyingIcons, 1);
}

void LotterySlotController::CloseBox() {
    // A Reveal left from the last round would show its old prize on the closed box.
    StopAllRoutines();
    isOpen = false;
    boxSkeleton->Play("close", {.loop = true});
    rewardItemObj->SetActive(false);
    rewardSkinObj->SetActive(false);
    textQuestionMark->SetActive(true);
    for (Button* button : {openNormalButton.Get(), openWithAdsButton.Get()}) {
        Tween::Kill(button->GetEntity());
        button->interactable = true;
        button->SetActive(true);
    }
}

Routine LotterySlotController::Appear() {
    // Grow sets the scale to 0 at once, so the box stays unseen through its delay.
    Grow(GetEntity(), GrowSeconds).SetDelay(appearDelay);
    co_await Seconds(appearDelay);
    PlaySound("BoxAppearLottery");
}

void LotterySlotController::ShowButton(Button& shown, Button& hidden) {
    shown.SetActive(true);
    shown.GetEntity().SetLocalScale(1);
    hidden.SetActive(false);
    hidden.GetEntity().SetLocalScale(0);
}

// Both buttons are dead during the change: 0.5 s to shrink the free one, 1.5 s of delay and 0.5 s
// to grow the other, so an ad can be chosen 2.5 s after the start.
Routine LotterySlotController::SwapButtons() {
    openNormalButton->interactable = openWithAdsButton->interactable = false;
    Tween::Scale(openNormalButton->GetEntity(), 0, SwapSeconds).SetEase(Ease::InBack);
    co_await Seconds(SwapSeconds);
    openNormalButton->SetActive(false);
    openWithAdsButton->SetActive(true);
    Grow(openWithAdsButton->GetEntity(), SwapSeconds).SetDelay(AdButtonDelay);
    co_await Seconds(AdButtonDelay + SwapSeconds);
    openWithAdsButton->interactable = true;
}

}  // namespace ragtag
