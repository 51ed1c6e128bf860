/// The two scenes: the start scene with the managers that last the whole run, and the main scene.
#pragma once

namespace ragtag {

class Entity;

void BuildStartScene(Entity& root);
void BuildMainScene(Entity& root);
void BuildDarkness(Entity& root);
void RegisterScenes();

}  // namespace ragtag
