/// One card of the personal board: it is flipped, paid for with ads, and claimed.
#pragma once

#include <optional>

#include "engine/scene/Entity.h"
#include "game/savegame/GameDataSave.h"

namespace ragtag {

class Button;
class HeroFigure;
class PersonalPopup;
class UIImage;
class UIText;

class PersonalItemController : public Component {
public:
    Ref<PersonalPopup> board;
    /// The part that turns, with the back and the front on it.
    Ref<Entity> cardFlipObj;
    Ref<Button> bgCardButton;
    Ref<Entity> cardFrontObj;
    Ref<UIText> titleText;
    Ref<UIText> nameText;
    Ref<Entity> characterOrSkinObj;
    Ref<HeroFigure> characterSkeleton;
    Ref<Entity> itemObj;
    Ref<UIImage> iconItemImage;
    Ref<UIText> itemValueText;
    Ref<Entity> progressParrentObj;
    Ref<UIImage> fillProgressImage;
    Ref<UIText> progressValueText;
    Ref<Entity> getAdsButton;
    Ref<Entity> getItButton;
    Ref<Entity> collectedButton;

    /// Its slot on the board.
    int id = 0;
    /// Empty while the card lies face down.
    std::optional<PersonalItemData> itemData;

    /// Lays the card down at rest: face up with a record, face down without.
    void Deal(const std::optional<PersonalItemData>& record);
    void FlipCard();
    void GetAdsButtonClick();
    void GetItButtonClick();

    /// Marks a reward as collected that the player has come by elsewhere.
    void CheckData();
    void UpdateUI(bool isCheckButton);
    void UpdateProgressBar();
    void CheckShowButton();

private:
    bool IsPaidFor() const;
    Routine Flip();
    void StoreAndRefresh();
    void ClaimItem();
    void ClaimHero();
    void ClaimSkin();
};

}  // namespace ragtag
