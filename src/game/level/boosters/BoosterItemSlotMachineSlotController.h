/// One reel of the booster machine. It spins in real time, over the halted level.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/level/boosters/BoosterItemRewardConfig.h"

namespace ragtag {

class Animator;
class UIImage;
class UIText;
struct Sprite;

/// The strip has a cell for each prize and a last one that repeats the first, to hide the jump back.
class BoosterItemSlotMachineSlotController : public Component {
public:
    static constexpr float heightOfSlotSprite = 200;
    static constexpr int scrollMaxTurn = 2;

    Ref<UIImage> frameImage;
    const Sprite* normalFrameSprite = nullptr;
    const Sprite* premiumFrameSprite = nullptr;
    const Sprite* selectedFrameSprite = nullptr;
    /// The strip.
    Ref<Entity> slotBoosterDisplayObject;
    /// One for each cell.
    std::vector<Ref<UIText>> valueText;
    Ref<UIText> nameText;
    Ref<UIText> detailText;
    /// What `detailText` is written on.
    Ref<Entity> detailObject;
    /// Its state "Stop" plays when the reel has come to rest.
    Ref<Animator> doAnim;
    Signal<> onScrollDone;

    /// Where a strip of that many cells stands to show this one. The cell lies as far the other way on it.
    static Vec2 StripPosition(int cell, int cells);

    int IndexSlot() const { return indexSlot; }
    void SetIndexSlot(int index) { indexSlot = index; }
    void SetSlotPremium(bool premium);
    void SlotClick(bool selected);
    void SetDataForBoosterItem(const std::vector<BoosterItemRewardConfig>& prizes);
    void SetStartScroll() { isScrollDone = false; }
    /// Spins, and stops on that prize.
    void StartScroll(int answer);
    bool IsScrollDone() const { return isScrollDone; }
    void SetDetailText(std::string_view name, std::string_view detail);
    void ShowDetailText(bool show);

    void OnEnable() override;

private:
    int Cells() const { return static_cast<int>(valueText.size()); }
    Routine Scroll(int steps);

    int indexSlot = 0;
    int indexCurrentSlotScroll = 0;
    bool isScrollDone = false;
    bool isSlotPremium = false;
};

}  // namespace ragtag
