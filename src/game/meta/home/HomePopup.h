/// The home screen between levels.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class HomePopup : public SingletonComponent<HomePopup> {
public:
    /// What a level leaves for the home screen to offer. It outlives the scene load.
    struct Lasting {
        bool newCharacterAvailable = false;
        int newCharacterRescueID = 0;
        bool newSkin = false;
        int idCharacterSkin = 0;
        int idNewSkin = 0;
    };
    static Lasting& Statics() { return AppLocal<Lasting>(); }
};

}  // namespace ragtag
