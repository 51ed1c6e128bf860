/// The main scene's menu: shows the home screen or starts the next level.
#pragma once

#include "game/config/GameTypes.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class GameplayMenu : public SingletonUI<GameplayMenu> {
public:
    /// Where the player is. It outlives scene loads.
    struct Lasting {
        bool isGamePlay = false;
        bool isHome = false;
        bool isAppOpen = false;
    };
    static Lasting& Statics() { return AppLocal<Lasting>(); }

    void Play();
    void CheckPlayCloseBooster();
    void SetLevelText(LevelType type);
};

}  // namespace ragtag
