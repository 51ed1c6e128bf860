/*
 * Passes a source's requests on to the shared mixer, which holds all playing state; the source
 * itself keeps only its settings and current clip.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Entity.h"

namespace ragtag {

void AudioSource::SetClip(const AudioClip* value) {
    if (std::exchange(clip, value) != value) Mixer().Stop(*this, false);
}

void AudioSource::SetClip(std::string_view name) { SetClip(Mixer().Library().Find(name)); }

void AudioSource::Play() {
    // Ends the clip's earlier voice first, so a source never has two; one-shots go on.
    Mixer().Stop(*this, false);
    if (clip && CanPlay()) Mixer().Start(*this, *clip, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    if (oneShot && CanPlay()) Mixer().Start(*this, *oneShot, true);
}

void AudioSource::Stop() { Mixer().Stop(*this, true); }

bool AudioSource::IsPlaying() const { return Mixer().IsPlaying(*this); }

bool AudioSource::CanPlay() const { return IsEnabled() && GetEntity().IsActiveInHierarchy(); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace ragtag
