/// The hero screen's two steps of the skin tutorial: tap the skin, then put it on.
#include "game/framework/GlobalUIInfo.h"
#include "game/meta/characters/CharacterPopup.h"
#include "game/meta/characters/ItemSkinCharacterUi.h"
#include "game/meta/characters/SkinTutorial.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void CharacterPopup::StartSkinTutorial() {
    isShowTutorialSelectSkin = true;
    // The stored id serves as an index into the list of cells, so it must be a real skin and not
    // the -1 that `MarkDone` leaves. The cell is remembered because `PointAtSelectButton` has to
    // lower the same one.
    slotSkinClickTutorialObj = listItemCharacterSkinUi.at(GameData::I()->IdSelectSkinTut())->GetEntity();
    tutorialSelectSkinObj->SetActive(true);
    hand1TutorialSelectSkinObj->SetParent(*slotSkinClickTutorialObj);
    // The hand is now a child of the cell, so a zero position puts it at its anchor there.
    RectOf(*hand1TutorialSelectSkinObj).SetAnchoredPosition({});
    hand1TutorialSelectSkinObj->SetActive(true);
    hand2TutorialSelectSkinObj->SetActive(false);
    SkinTutorial::Lift(*slotSkinClickTutorialObj, CanvasOrder::PopupHighlight);
}

void CharacterPopup::PointAtSelectButton() {
    SkinTutorial::Lower(*slotSkinClickTutorialObj);
    hand1TutorialSelectSkinObj->SetActive(false);
    hand2TutorialSelectSkinObj->SetActive(true);
    SkinTutorial::Lift(btnSelectSkin->GetEntity(), CanvasOrder::PopupHighlight);
}

// Undoes only the second step: the cell and the first hand were already put back by
// `PointAtSelectButton`, which has to run before this.
void CharacterPopup::EndSkinTutorial() {
    tutorialSelectSkinObj->SetActive(false);
    hand2TutorialSelectSkinObj->SetActive(false);
    SkinTutorial::Lower(btnSelectSkin->GetEntity());
    SkinTutorial::MarkDone();
    isShowTutorialSelectSkin = false;
}

}  // namespace ragtag
