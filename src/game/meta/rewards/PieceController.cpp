/*
 * Shows a slice's reward from `itemSpin`: the shortened amount, and the icon, which stays as it
 * was if the type has none.
 */
#include "game/meta/rewards/PieceController.h"

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/ui/common/AbbrevationUtility.h"
#include "game/ui/common/ItemResourceData.h"

namespace ragtag {

void PieceController::UpdateDisplay() {
    labelText->SetText(AbbrevationUtility::AbbreviateNumber(itemSpin.rewardValue));
    if (const Sprite* icon = IconOf(itemSpin.itemType)) iconImage->sprite = icon;
}

}  // namespace ragtag
