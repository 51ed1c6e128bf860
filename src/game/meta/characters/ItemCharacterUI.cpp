/*
 * Fills one roster cell from the save data. `SetUpStart` turns the cell's place into a hero id,
 * `UpdateData` fetches that hero's config and record, and `SetData` draws them; a null record
 * means that the hero is not owned.
 */
#include "game/meta/characters/ItemCharacterUI.h"

#include "game/config/GameConfiguration.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/savegame/GameData.h"

namespace ragtag {

void ItemCharacterUI::SetUpStart(int rosterIndex) {
    const auto& roster = GameConfiguration::listIDCharacter;
    indexCharacter = rosterIndex;
    // In a roster of 8, place 7 is the last hero and place 8 gives -1. A negative place is not
    // caught here, and `at` would throw.
    index = rosterIndex < std::ssize(roster) ? roster.at(rosterIndex) : -1;
    UpdateData();
}

void ItemCharacterUI::UpdateData() {
    config = GameData::I()->GetConfigCharaterById(index);
    characterData = GameData::I()->GetCharacterData(index);
    SetData();
}

void ItemCharacterUI::SetData() {
    // Without a config the icon is that of hero 0, and without a record that of skin 0.
    icon->sprite = &LoadIconByID::Instance().GetIconByCharacter(
        config ? config->id : 0, characterData ? characterData->selectedSkin : 0);
    icon->color = characterData ? Color::White() : colorOnLock;
    locked->SetActive(!characterData);
}

}  // namespace ragtag
