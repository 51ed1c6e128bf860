/*
 * Runs an item button from the choice of its item to the press. SetupForLevel and SetupStart set
 * the item, and UseItem then takes one of two paths: a stock kind is paid from the saved stock and
 * locks the button until Countdown ends, while any other kind is used once and the button emptied.
 * A change of stock is posted as UpdateItem, which leads back to UpdateAmountValue for the redraw.
 */
#include "game/combat/items/UseItemIngameSlotController.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CanvasManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

using Loadout = std::array<ItemIngameType, UseItemIngameSlotController::SlotCount>;

// The order gives the usual item of buttons 0, 1 and 2. Being in this list is also what makes an
// item a stock kind.
constexpr Loadout StockKinds{ItemIngameType::Shield, ItemIngameType::RocketRain, ItemIngameType::Shockware};

bool Holds(const Loadout& loadout, ItemIngameType type) { return std::ranges::count(loadout, type) > 0; }

/// No item is on two buttons: one whose usual item has been equipped elsewhere takes a displaced one.
Loadout ChooseLoadout() {
    const GameData& data = *GameData::I();
    Loadout loadout{};
    for (size_t slot = 0; slot < loadout.size(); ++slot) {
        const ItemIngameType equipped = data.GetTypeItemInSlot(static_cast<int>(slot));
        // An equipped stock kind keeps its button even at zero, where a press offers to buy it.
        // Other kinds need at least one in stock.
        if (Holds(StockKinds, equipped) || data.AmountItemIngame(equipped) > 0) loadout[slot] = equipped;
    }
    const auto fill = [&](ItemIngameType& button, ItemIngameType type) {
        if (button == ItemIngameType::None && !Holds(loadout, type)) button = type;
    };
    for (size_t slot = 0; slot < loadout.size(); ++slot) fill(loadout[slot], StockKinds[slot]);
    // With RocketRain equipped in slot 0 and nothing else, the pass above leaves button 1 empty
    // and gives button 2 Shockware; this one gives button 1 the displaced Shield.
    for (ItemIngameType& button : loadout) {
        for (const ItemIngameType type : StockKinds) fill(button, type);
    }
    return loadout;
}

// Turns 0 to 255 into 0 to 1: 204 gives 0.8.
constexpr float Opacity(float outOf255) { return outOf255 / 255; }

}  // namespace

void UseItemIngameSlotController::OnEnable() {
    RegisterListener(EventID::UpdateItem, {*this, &UseItemIngameSlotController::UpdateAmountValue});
    // Hiding the button ends its countdown's routine, which would leave it locked for good.
    EndCountdown();
    // The listener is off while the button is hidden, so the stock may have changed unseen.
    UpdateAmountValue();
}

void UseItemIngameSlotController::OnDisable() {
    RemoveListener(EventID::UpdateItem, {*this, &UseItemIngameSlotController::UpdateAmountValue});
}

void UseItemIngameSlotController::SetupForLevel(int slotID) {
    const bool mayHoldGift = slotID == SlotCount - 1 && ZombieModeManager::Exists();
    const auto gift = mayHoldGift ? ZombieModeManager::Instance().itemCollectTypeSlot3 : ItemIngameType::None;
    SetupStart(ItemIngameData::Get().Find(gift != ItemIngameType::None ? gift : ChooseLoadout().at(slotID)));
    // Must follow SetupStart, which clears the flag. An equipped one-shot item costs stock when
    // used, a gift does not.
    isEquipped = gift == ItemIngameType::None;
}

void UseItemIngameSlotController::SetupStart(const ItemIngameInfo* item) {
    info = item;
    isEquipped = false;
    iconImage->sprite = info ? info->icon : nullptr;
    // Set before the update below, so that the new item's stock does not pass for a gain and play
    // the collect effect.
    currentValue = Stock();
    EndCountdown();
    UpdateAmountValue();
}

bool UseItemIngameSlotController::HoldsStockKind() const { return Holds(StockKinds, ItemType()); }

std::int64_t UseItemIngameSlotController::Stock() const {
    return info ? GameData::I()->AmountItemIngame(info->type) : 0;
}

bool UseItemIngameSlotController::IsAvailable() const {
    return HoldsStockKind() ? Stock() > 0 && isItemCanUse : info != nullptr;
}

bool UseItemIngameSlotController::IsEmpty() const {
    return HoldsStockKind() ? Stock() <= 0 : info == nullptr;
}

void UseItemIngameSlotController::UpdateAmountValue() {
    const bool counted = HoldsStockKind();
    const std::int64_t stock = Stock();
    amountText->SetText(counted ? std::to_string(stock) : "");
    amountBadge->SetActive(counted);
    plusIconImage->SetActive(counted && stock <= 0);
    // Going from 2 to 3 plays the effect; going from 3 to 2 after a use does not.
    if (counted && stock > 0 && stock > currentValue) PlayCollectEffect();
    currentValue = stock;
    UpdateColors();
}

/// An empty button is drawn solid and greyed: half see-through, it would pass for a full one that fades while
/// the fight is under it. Only a cool-down dims the button.
void UseItemIngameSlotController::UpdateColors() {
    const bool empty = IsEmpty();
    const bool dimmed = !empty && !IsAvailable();
    emptyVeil->SetActive(empty);
    circleFrameImage->SetAlpha(Opacity(dimmed ? 128 : 204));
    circleInsideImage->SetAlpha(Opacity(dimmed ? 128 : 255));
    iconImage->SetAlpha(iconImage->sprite ? Opacity(dimmed ? 102 : 204) : 0);
}

// Grows the button to 1.2 in 0.3 seconds and shrinks it back in 0.2, so the shine and its sound
// come after half a second.
void UseItemIngameSlotController::PlayCollectEffect() {
    const auto shine = [this] {
        vfxAnimator->Play("Effect");
        PlaySound("UnlockNewItem");
    };
    const auto settle = [this, shine] {
        Tween::Scale(GetEntity(), 1, 0.2f).SetEase(Ease::InQuad).OnComplete({*this, shine});
    };
    Tween::Kill(GetEntity());
    Tween::Scale(GetEntity(), 1.2f, 0.3f).OnComplete({*this, settle});
}

void UseItemIngameSlotController::UseItem() {
    auto& level = ZombieModeManager::Instance();
    if (level.isWin || level.isLose || !isItemCanUse || !info) return;
    if (!HoldsStockKind()) return UseOneShot();
    if (Stock() <= 0) {
        Time::SetScale(0);
        CanvasManager::Push(GlobalUIInfo::BuyItemPopup, {info->type});
        return;
    }
    // Locked before the stock changes, so that the redraw brought on by UpdateItem already finds
    // the button cooling down and dims it.
    isItemCanUse = false;
    TakeFromStock();
    RestartRoutine("Countdown", Countdown());
    level.UseItemIngame(info->type);
}

void UseItemIngameSlotController::TakeFromStock() {
    // The amount is a change and not a new total, so -1 takes one away.
    GameData::I()->SetAmountItemIngame(info->type, -1);
    PostEvent(EventID::UpdateItem, this);
}

void UseItemIngameSlotController::UseOneShot() {
    auto& level = ZombieModeManager::Instance();
    level.UseItemIngame(info->type);
    if (isEquipped) {
        TakeFromStock();
    } else {
        // Whatever the gift was, there is room for another now.
        level.SetItemCollectSlot3(ItemIngameType::None);
    }
    // Comes last, because it clears the info that the calls above still read.
    SetupStart(nullptr);
}

Routine UseItemIngameSlotController::Countdown() {
    fillImage->SetActive(true);
    countdownText->SetActive(true);
    fillImage->fillAmount = 1;
    Tween::Value(*fillImage, 1, 0, info->timeCountdownUse, [this](float left) {
        fillImage->fillAmount = left;
    }).SetEase(Ease::Linear);
    // A cool-down of 8 counts from 8 to 1, a second each, and the button unlocks after 8 seconds.
    for (float timeCountdown = info->timeCountdownUse; timeCountdown > 0; --timeCountdown) {
        countdownText->SetText(fmt::format("{}s", timeCountdown));
        co_await Seconds(1);
    }
    EndCountdown();
}

void UseItemIngameSlotController::EndCountdown() {
    StopRoutine("Countdown");
    // Unlocks the button and tells whether it was locked. If it was not, no countdown is on show
    // and there is nothing to clear away.
    if (std::exchange(isItemCanUse, true)) return;
    Tween::Kill(*fillImage);
    fillImage->SetActive(false);
    countdownText->SetActive(false);
    UpdateColors();
}

}  // namespace ragtag
