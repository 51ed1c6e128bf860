#include "content/Content.h"

#include "content/scenes/Scenes.h"

namespace ragtag {

void RegisterContent() { RegisterScenes(); }

}  // namespace ragtag
