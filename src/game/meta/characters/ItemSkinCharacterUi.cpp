/*
 * Draws one skin's cell from two separate questions: whether the hero has such a skin, which
 * decides colour and name, and whether the player owns it, which decides the padlock and the ad
 * badge.
 */
#include "game/meta/characters/ItemSkinCharacterUi.h"

#include "game/config/GameConfiguration.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void ItemSkinCharacterUi::SetData(int idChar, const CharConfig* charConfig) {
    const GameData& data = *GameData::I();
    const int id = charConfig ? charConfig->id : idChar;
    // With a `skinCount` of 4, indices 0 to 3 exist; index 4 gets a black icon and no name.
    const bool exists = charConfig && indexskin >= 0 && indexskin < charConfig->skinCount;
    const bool owned = charConfig && data.CheckSkinUnlockByCharId(id, indexskin);

    // A placeholder without a config keeps the sprite it already has.
    if (charConfig || indexskin != -1) {
        icon->sprite = &LoadIconByID::Instance().GetIconByCharacter(id, indexskin);
        icon->color = exists ? Color::White() : Color::Black();
    }
    nameText->SetText(exists ? GameConfiguration::GetNameCharById(id, indexskin) : "");
    locked->SetActive(!owned);
    // The badge needs the hero to be owned first. `charConfig` is tested ahead of the rest because
    // its `type` is read at the end.
    freeImageObj->SetActive(charConfig && !owned && data.IsCharacterUnlocked(id) &&
                            data.CheckIdSkinBuyWithAds(charConfig->type, indexskin));
}

}  // namespace ragtag
