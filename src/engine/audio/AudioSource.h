/// Plays one clip at a time, with any number of one-shots over it.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

struct AudioClip;

/// `Music` and `SoundFX` both feed `Master`.
enum class AudioGroup { Master, Music, SoundFX };

/// Sounds run in real time. An inactive source plays nothing, and deactivating one ends what it plays.
class AudioSource : public Component {
public:
    AudioGroup group = AudioGroup::SoundFX;
    float volume = 1;
    /// For the clip, not the one-shots. Changing it while the clip is heard starts the clip over.
    bool loop = false;
    /// A muted source plays on unheard.
    bool mute = false;
    bool playOnEnable = false;

    /// A different clip stops the one that plays.
    void SetClip(const AudioClip* value);
    /// A take of the named sound.
    void SetClip(std::string_view name);
    const AudioClip* Clip() const { return clip; }

    /// The clip from its start; nothing when there is none.
    void Play();
    /// Nothing for null.
    void PlayOneShot(const AudioClip* oneShot);
    /// Ends the clip and the one-shots.
    void Stop();
    bool IsPlaying() const;
    /// Already true in the `OnEnable` of a parent, which runs before the source's own.
    bool CanPlay() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    const AudioClip* clip = nullptr;
};

}  // namespace ragtag
