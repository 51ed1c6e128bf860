/// The sound player of one thing in a level. It is mute while the game is paused or a screen silences the
/// level.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

class AudioSource;

/// Needs an `AudioSource` on its entity: see `AddActorAudio`. Deactivating the entity ends its sounds.
class CharacterAudioController : public Component {
public:
    /// A take of the named sound becomes the source's clip and replaces what it played.
    void ShotAudioClip(std::string_view name);
    /// A take of the named sound, over whatever the source plays.
    void ShotAudioClipNoAdd(std::string_view name);
    void SetLoop(bool loop);
    /// The source's clip from its start.
    void Play();
    void StopAudioClip();

    /// Takes the source of its own entity.
    void SetAudioSource();
    /// Follows whether a screen silences the level now.
    void CheckStartAudio();

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnPauseGame();
    void OnContinueGame();

    Ref<AudioSource> audioSource;
    bool isPaused = false;
};

}  // namespace ragtag
