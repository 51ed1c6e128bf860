/// One of the three item buttons of a level: its item, stock and cool-down, and what a press does.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/combat/items/ItemIngameData.h"

namespace ragtag {

class Animator;
class UIImage;
class UIText;

/// Shield, rocket rain and shockwave come from the saved stock; any other item works once and leaves the
/// button empty. `AddItemButton` builds one.
class UseItemIngameSlotController : public Component {
public:
    static constexpr int SlotCount = 3;

    Ref<Entity> plusIconImage;
    Ref<Animator> vfxAnimator;
    Ref<UIImage> circleFrameImage;
    Ref<UIImage> circleInsideImage;
    Ref<UIImage> iconImage;
    /// Lies over the inside and the icon while the button is empty.
    Ref<Entity> emptyVeil;
    Ref<UIImage> fillImage;
    /// The disc behind `amountText`.
    Ref<Entity> amountBadge;
    Ref<UIText> amountText;
    Ref<UIText> countdownText;

    /// At the start of a level, for button 0, 1 or 2: takes the item of that equip slot, else the usual one.
    /// The last button keeps an item that has been handed out already.
    void SetupForLevel(int slotID);
    /// Takes an item that is handed out; null empties the button.
    void SetupStart(const ItemIngameInfo* item);
    void UpdateAmountValue();
    void UseItem();

    ItemIngameType ItemType() const { return info ? info->type : ItemIngameType::None; }
    /// A press would use the item, rather than do nothing or offer to buy one.
    bool IsAvailable() const;
    /// Nothing is left to use: the stock has run out, or the one-shot item is gone.
    bool IsEmpty() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool HoldsStockKind() const;
    std::int64_t Stock() const;
    void TakeFromStock();
    void UseOneShot();
    Routine Countdown();
    void EndCountdown();
    void UpdateColors();
    void PlayCollectEffect();

    const ItemIngameInfo* info = nullptr;
    /// The one-shot item is the player's own, from an equip slot.
    bool isEquipped = false;
    bool isItemCanUse = true;
    std::int64_t currentValue = 0;
};

}  // namespace ragtag
