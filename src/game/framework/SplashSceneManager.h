/// Runs the splash: the logo, the menu music and the internet test, then the main scene.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

class SplashSceneManager : public SingletonComponent<SplashSceneManager> {
public:
    Ref<Entity> logo;

    void OnStart() override;
    /// For the no-internet panel's button: tests again, then shows the panel again or goes on.
    void CheckRetry();

    /// For development; no control is bound to them.
    static void GiveAllMoney();
    static void UnlockAllCharacters();

private:
    Routine Splash();
    void GoOnIfOnline();
};

}  // namespace ragtag
