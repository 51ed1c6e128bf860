/// One icon of a head bar's row, with a fill that empties while its effect lasts.
#pragma once

#include "engine/scene/Component.h"
#include "game/combat/buffs/BuffDebuffType.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class SpriteRenderer;

/// Its siblings are the other icons; those that show stand side by side, centred on the parent.
class StatsCharacterItemSlotController : public Component {
public:
    enum class TypeStatus { None, BuffAndDebuff, Item };

    /// Which of the two keys below the icon answers to.
    TypeStatus typeStatus = TypeStatus::None;
    BuffDebuffType type = BuffDebuffType::None;
    ItemIngameType itemIngameType = ItemIngameType::None;
    /// Its pivot is on its left edge.
    Ref<SpriteRenderer> fillCountdownImage;

    /// Shows the icon first in the row and counts down from full.
    void Active(float time);
    void Deactive();

private:
    void SetFillAmount(float amount);
    void LayOutRow() const;
};

}  // namespace ragtag
