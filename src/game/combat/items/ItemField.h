/// What the freeze area and the black hole share: a ball comes down, and opens a field for a few seconds.
#pragma once

#include "engine/scene/Component.h"
#include "game/framework/NamePrefabPool.h"

namespace ragtag {

class Animator;
class CharacterAudioController;
class ParticleSystem;
class ZombieBase;

class ItemField : public Component {
public:
    static constexpr float radius = 3;

    Ref<Collider> circleCollider;
    Ref<ParticleSystem> particles;
    /// The picture on the floor, with the states "Closed", "Open" and "Close".
    Ref<Animator> look;
    Ref<CharacterAudioController> characterAudioController;

protected:
    struct Kind {
        NamePrefabPool ball;
        NamePrefabPool explosion;
        /// May be empty.
        std::string_view landingSound;
        std::string_view loopingSound;
        float timeActive;
    };

    explicit ItemField(Kind kind) : kind(kind) {}

    void Throw();
    /// The collider's zombie while the field holds, else null.
    ZombieBase* Caught(const Collider& other) const;

private:
    void Open();
    Routine HoldThenClose();

    Kind kind;
    bool isMagnet = false;
};

}  // namespace ragtag
