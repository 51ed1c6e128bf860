/// Changes scene behind the fade. Home and level play are one scene, so every change is a reload.
#pragma once

#include "engine/core/Callback.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
public:
    static constexpr std::string_view nameSceneSpl = "Spl";
    static constexpr std::string_view nameSceneGamePlay = "GamePlay";
    static constexpr std::string_view nameSceneHome = "GamePlay";

    /// From the request until the new scene is there.
    bool isLoading = false;

    /// Both clear the gameplay menu's in-play flag, and run in real time, so a paused level can be left.
    void LoadSceneHome() { Load(nameSceneHome); }
    void LoadSceneGamePlay() { Load(nameSceneGamePlay); }

private:
    void Load(std::string_view name);
    Routine LoadScene(std::string_view name);
};

}  // namespace ragtag
