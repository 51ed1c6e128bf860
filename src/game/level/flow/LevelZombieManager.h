/// Puts the current level's layout into the main scene and reports the level's start.
#pragma once

#include <string>

#include "game/framework/Singletons.h"

namespace ragtag {

class LevelZombieManager : public SingletonComponent<LevelZombieManager> {
public:
    static constexpr std::string_view linkResoureLevel = "Levels/Level_";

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
