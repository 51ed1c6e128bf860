/// Finds the icon of a hero in one of its skins.
#pragma once

#include <vector>

#include "game/framework/Singletons.h"

namespace ragtag {

struct Sprite;

class LoadIconByID : public SingletonComponent<LoadIconByID> {
public:
    /// By hero id, then by skin index. The main scene fills it; no list is empty.
    std::vector<std::vector<const Sprite*>> listIconSkinCharacter;

    /// An unknown hero is the first one, and an unknown skin the hero's last.
    const Sprite& GetIconByCharacter(int idCharcter, int indexSkin) const;
};

}  // namespace ragtag
