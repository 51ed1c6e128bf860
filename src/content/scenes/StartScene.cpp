/// The splash, and the managers that survive it.
#include "content/scenes/Scenes.h"
#include "content/services/Services.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PoolingManager.h"

namespace ragtag {

void BuildStartScene(Entity& root) {
    Entity& managers = root.AddChild("Managers");
    BuildServices(managers);
    managers.AddChild("Audio").Add<AudioManager>();
    managers.AddChild("Pools").Add<PoolingManager>();
}

}  // namespace ragtag
