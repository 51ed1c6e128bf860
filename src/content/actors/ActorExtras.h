/// The small pieces that the prepared objects of a level share: head bar, own sound and flung parts.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class CanvasCharacterController;
class CharacterAudioController;
class HealthBar;
class PartBodyCharacterController;

enum class HeadBarKind {
    /// Green, with the countdown icons.
    Squad,
    /// Red.
    Enemy,
    /// Red and wide; it also drives the level's boss bar.
    Boss
};

/// The child "CanvasCharacter", `height` above the actor's feet. Turn the model to face left, not the actor.
CanvasCharacterController& AddHeadBar(Entity& actor, HeadBarKind kind, float height);
/// Gives `bar`, which stands on an entity of its own, the look of an enemy's bar: for breakable things.
void BuildHealthBar(HealthBar& bar);

/// The child "CharacterAudioSource".
CharacterAudioController& AddActorAudio(Entity& actor);
/// The same, holding a sound that loops between `Play` and `StopAudioClip`, such as "FlameThrower". With
/// `whileActive` it plays whenever the child is active, as "Lightning" does.
CharacterAudioController& AddLoopingAudio(Entity& actor, std::string_view sound, bool whileActive = false);

/// Parts in the colours of each zombie tier; `SetID` chooses the tier.
PartBodyCharacterController& AddFlungParts(Entity& zombie);
void RegisterFlungParts();

}  // namespace ragtag
