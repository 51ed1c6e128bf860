/*
 * Falls back instead of failing: with four icons, skin 4 or -1 gives icon 3, and an unknown hero
 * uses list 0.
 */
#include "game/meta/characters/LoadIconByID.h"

namespace ragtag {

const Sprite& LoadIconByID::GetIconByCharacter(int idCharcter, int indexSkin) const {
    const bool isKnownHero = idCharcter >= 0 && idCharcter < std::ssize(listIconSkinCharacter);
    const auto& icons = listIconSkinCharacter.at(isKnownHero ? idCharcter : 0);
    return *(indexSkin >= 0 && indexSkin < std::ssize(icons) ? icons[indexSkin] : icons.back());
}

}  // namespace ragtag
