/// Plays the music and the sound effects by name, and keeps the player's volume settings.
#pragma once

#include "game/framework/Singletons.h"

namespace ragtag {

struct AudioClip;
class AudioSource;
class MixerAudioManager;

/// Plays a sound of assets/sounds through the audio manager, if there is one.
void PlaySound(std::string_view name);

/// It adds its own sources to its entity. A name that the assets lack plays nothing and logs an error.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    /// Fades over to that piece, unless it was the last one asked for. An empty name fades to silence.
    void PlayMusic(std::string_view name);
    /// A random take, over whatever plays. One name sounds at most once in 0.05 s of real time.
    void Shot(std::string_view name);
    /// A random take, for a source of the caller's own; null when there is none.
    const AudioClip* GetAudioClip(std::string_view name) const;

    /// These save the setting and apply it.
    void SetMusic(bool on);
    void SetSoundFX(bool on);
    void SetMusicVolume(float volume);
    void SetSoundFXVolume(float volume);
    void SetMasterWithVolume(float volume);
    /// Applies it without saving.
    void ChangeMusicVolume(float volume);

    void OnCreate() override;

private:
    Routine ClearMixBuffer();
    Routine CrossFade(const AudioClip* track);

    Ref<MixerAudioManager> mixerAudioManager;
    Ref<AudioSource> music;
    Ref<AudioSource> sfx;
    /// The effects that have sounded since it was last cleared.
    std::vector<std::string> mixBuffer;
    std::string currentTrack;
};

}  // namespace ragtag
