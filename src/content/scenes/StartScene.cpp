/// The splash, and the managers that survive it.
#include "content/scenes/Scenes.h"
#include "content/screens/achievements/AchievementScreens.h"
#include "content/screens/common/CommonScreens.h"
#include "content/services/Services.h"
#include "game/framework/AudioManager.h"
#include "game/framework/PersistentRoot.h"
#include "game/framework/PoolingManager.h"
#include "game/framework/SceneLoadManager.h"

namespace ragtag {

// Whatever hangs under "Managers" shares the one `PersistentRoot`, so a new service that must
// outlast this scene belongs there too. The splash alone is added to the scene's own root, and so
// goes when the scene does.
void BuildStartScene(Entity& root) {
    Entity& managers = root.AddChild("Managers");
    managers.Add<PersistentRoot>();
    BuildServices(managers);
    managers.AddChild("Audio").Add<AudioManager>();
    managers.AddChild("Pools").Add<PoolingManager>();
    managers.AddChild("Scene loading").Add<SceneLoadManager>();
    AddAchievements(managers);
    AddFade(managers);
    AddToast(managers);
    AddSplash(root);
}

}  // namespace ragtag
