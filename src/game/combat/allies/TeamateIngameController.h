/// One of the player's heroes, waiting in the level to join the squad at a touch.
#pragma once

#include "engine/scene/Entity.h"
#include "game/framework/EventDispatcher.h"

namespace ragtag {

class SkeletonModel;
class WorldText;
struct CharConfig;

class TeamateIngameController : public Component {
public:
    Ref<Entity> wayPoints;
    Ref<Collider> myCollider;
    Ref<WorldText> helpText;
    Ref<SkeletonModel> characterSkeleton;
    /// Part of one hero's last skin.
    Ref<Entity> akHead;

    CharacterNameType characterName = CharacterNameType::Pistol;
    /// The teammate point that it occupies.
    Ref<Entity> transSpawnCharacter;

    void SetCharacterType(CharacterNameType type);
    void SetSkinCharacter(int id);
    void SetTransSpawnCharacter(Entity& point) { transSpawnCharacter = point; }
    void HideWayPoint(bool hide);

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void HidePointer() { HideWayPoint(true); }
    void ShowPointer() { HideWayPoint(false); }
    void OnChangeSkin(const Event& event);
    Routine Chatter();
    void Free();

    const CharConfig* charConfig = nullptr;
    bool isCollider = false;
};

}  // namespace ragtag
