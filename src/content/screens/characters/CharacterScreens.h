/// The screens on which heroes and skins are shown, sold and lent.
#pragma once

namespace ragtag {

class Entity;

void BuildCharacterPopup(Entity& root);
/// The hero screen above, and the four offers.
void RegisterCharacterScreens();

}  // namespace ragtag
