/*
 * Turns linear volumes into decibels and sets them on one mixer group each.
 */
#include "game/framework/MixerAudioManager.h"

#include "engine/audio/AudioMixer.h"

namespace ragtag {
namespace {

void SetVolume(AudioGroup group, float volume) {
    // Stands in for zero, whose logarithm is infinite: 20 * log10(0.0001) is -80. A volume of 0.5
    // gives about -6.
    constexpr float silent = 0.0001f;
    Mixer().SetDecibels(group, 20 * std::log10(volume > 0 ? std::min(volume, 1.0f) : silent));
}

}  // namespace

void MixerAudioManager::ChangeMasterVolume(float volume) { SetVolume(AudioGroup::Master, volume); }
void MixerAudioManager::ChangeMusicVolume(float volume) { SetVolume(AudioGroup::Music, volume); }
void MixerAudioManager::ChangeSFXVolume(float volume) { SetVolume(AudioGroup::SoundFX, volume); }

}  // namespace ragtag
