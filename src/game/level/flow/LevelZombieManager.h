/// Puts the current level's layout into the main scene and reports the level's start.
#pragma once

#include <string>

#include "game/framework/Singletons.h"

namespace ragtag {

class LevelZombieManager : public SingletonComponent<LevelZombieManager> {
public:
    static constexpr std::string_view linkResoureLevel = "Levels/Level_";

    /// The level that is loaded, counted from 1. A player who has won the last level plays it again.
    static int LevelNumber();
    /// "LEVEL 7".
    static std::string LevelLabel();

    void OnCreate() override;
    void Load(int indexLevel);
    /// The same behind a fade.
    void LoadLevel(int indexLevel);

private:
    void InstantiateLayout();
    Routine DelayLoadScene();
    Routine DelayShowEndFade();

    std::string linkLevel;
    Ref<Entity> ObjLevel;
};

}  // namespace ragtag
