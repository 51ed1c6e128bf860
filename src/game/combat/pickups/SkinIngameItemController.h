/// A skin that lies in a level and flies to the squad when it comes near.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class SpriteRenderer;
class WorldText;

class SkinIngameItemController : public Component {
public:
    Ref<SpriteRenderer> skinDisplaySpriteRender;
    Ref<WorldText> infoText;

    /// A free skin is the player's at once; any other is worn for the level and offered after it.
    void SetId(int hero, int skin, bool isFree);
    void SetTutorial(bool value) { isTutorial = value; }
    /// Flies to the nearest living squad member.
    void SetFollow();

    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

private:
    void Collect();

    int idChar = 0;
    int idSkin = 0;
    bool isGetFreeSkin = false;
    bool isTutorial = false;
    bool isCollected = false;
    Ref<Entity> transFollow;
};

}  // namespace ragtag
