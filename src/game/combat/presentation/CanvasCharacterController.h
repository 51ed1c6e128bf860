/// An actor's head bar: its health, under a row of icons that count down what is acting on it.
#pragma once

#include "game/combat/buffs/BuffDebuffType.h"
#include "game/combat/presentation/HealthBar.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class StatsCharacterItemSlotController;

/// `AddHeadBar` builds one. `SetActive` shows or hides all of it.
class CanvasCharacterController : public HealthBar {
public:
    std::vector<Ref<StatsCharacterItemSlotController>> listStatsSlot;
    /// The bar also drives the boss bar of the level's display.
    bool isBoss = false;
    /// A squad member's fill, and the one it turns to while health is low, when the fill pulses too.
    /// Enemies' bars leave them empty and never change.
    std::string healthySprite;
    std::string lowHealthSprite;

    void UpdateDisplayHealth(float current, float max) override;
    /// Both put their icon at the front of the row for `time` seconds; nothing when there is no such icon.
    void ActiveBuffAndDebuff(BuffDebuffType type, float time);
    void ActiveItem(ItemIngameType type, float time);
    /// Hides every icon.
    void DeactiveAll();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool isLow = false;
};

}  // namespace ragtag
