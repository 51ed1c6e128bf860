/*
 * Plays music on one source and effects on another, both added to its own entity, and passes
 * volume changes to the mixer. Music changes run as a routine that fades the old piece out, swaps
 * the clip and fades the new one in. Effects pass through a short list of recent names that a
 * second, endless routine keeps emptying, so that many equal sounds in one moment do not pile up.
 */
#include "game/framework/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "game/framework/MixerAudioManager.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

constexpr float mixBufferClearDelay = 0.05f;
constexpr float FadeSeconds = 0.3f;

/// Asked at every step of a fade, so that music which is switched off meanwhile stays off.
float SavedMusicVolume() { return GameData::I() ? GameData::I()->MusicVolume() : 1; }

}  // namespace

void PlaySound(std::string_view name) {
    if (AudioManager::Exists()) AudioManager::Instance().Shot(name);
}

void AudioManager::OnCreate() {
    SingletonComponent::OnCreate();
    // The base may have destroyed this object, in which case it must not add sources or start the
    // routine.
    if (IsDestroyed()) return;
    mixerAudioManager = GetEntity().Add<MixerAudioManager>();
    music = GetEntity().Add<AudioSource>();
    music->group = AudioGroup::Music;
    sfx = GetEntity().Add<AudioSource>();
    StartRoutine(ClearMixBuffer());
}

void AudioManager::PlayMusic(std::string_view name) {
    if (name == currentTrack) return;
    // Silence is not remembered as a track, so the name of the last real piece stays.
    if (!name.empty()) currentTrack = name;
    StartRoutine(CrossFade(name.empty() ? nullptr : GetAudioClip(name)));
}

void AudioManager::Shot(std::string_view name) {
    if (std::ranges::find(mixBuffer, name) != mixBuffer.end()) return;
    const AudioClip* clip = GetAudioClip(name);
    if (!clip) return;
    // Noted only once a clip was found, so an unknown name is looked up again at each call.
    mixBuffer.emplace_back(name);
    sfx->PlayOneShot(clip);
}

const AudioClip* AudioManager::GetAudioClip(std::string_view name) const {
    return Mixer().Library().Find(name);
}

void AudioManager::SetMusic(bool on) {
    // The switch and the volume are saved separately, and the next call sets the volume to full or
    // zero, replacing any level between them.
    GameData::I()->SetMusic(on);
    SetMusicVolume(on ? 1 : 0);
}

void AudioManager::SetSoundFX(bool on) {
    GameData::I()->SetSoundFX(on);
    SetSoundFXVolume(on ? 1 : 0);
}

void AudioManager::SetMusicVolume(float volume) {
    GameData::I()->SetMusicVolume(volume);
    mixerAudioManager->ChangeMusicVolume(volume);
}

void AudioManager::SetSoundFXVolume(float volume) {
    GameData::I()->SetSoundFXVolume(volume);
    mixerAudioManager->ChangeSFXVolume(volume);
}

void AudioManager::SetMasterWithVolume(float volume) {
    GameData::I()->SetMasterVolume(volume);
    mixerAudioManager->ChangeMasterVolume(volume);
}

void AudioManager::ChangeMusicVolume(float volume) { mixerAudioManager->ChangeMusicVolume(volume); }

Routine AudioManager::ClearMixBuffer() {
    while (true) {
        co_await RealSeconds(mixBufferClearDelay);
        // All names are freed together on a fixed beat: one that sounded 0.04 s after the last
        // clearing is held back for only about 0.01 s more.
        mixBuffer.clear();
    }
}

/// The seconds of the fade are themselves its factor: the music ducks at once, and comes back with a lift.
Routine AudioManager::CrossFade(const AudioClip* track) {
    // Without a clip there is nothing to fade out, so the first piece starts at once.
    if (music->Clip()) {
        for (float left = FadeSeconds; left > 0;) {
            ChangeMusicVolume(left * SavedMusicVolume());
            left -= Time::RealDelta();
            co_await NextFrame();
        }
    }
    music->SetClip(track);
    if (!track) co_return;

    if (!music->IsPlaying()) music->Play();
    // At a saved volume of 0.5 this climbs from 0 to just under 0.15, and the line after the loop
    // then sets the full 0.5.
    for (float passed = 0; passed < FadeSeconds;) {
        ChangeMusicVolume(passed * SavedMusicVolume());
        passed += Time::RealDelta();
        co_await NextFrame();
    }
    ChangeMusicVolume(SavedMusicVolume());
    music->loop = true;
}

}  // namespace ragtag
