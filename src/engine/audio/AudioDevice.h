/// What the mixer plays on: a fixed number of channels for effects, and one for music.
#pragma once

#include <memory>

namespace ragtag {

struct AudioClip;
class SoundLibrary;

class AudioDevice {
public:
    /// Effects play on the channels from 0 up to but excluding this.
    static constexpr int EffectChannels = 32;
    static constexpr int MusicChannel = EffectChannels;

    virtual ~AudioDevice() = default;

    /// False while it is still loading, and for good if it could not be opened. Nothing else is called then.
    virtual bool IsReady() const = 0;
    /// Replaces what the channel plays.
    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    /// From 0 to 1.
    virtual void SetGain(int channel, float gain) = 0;
};

/// The sound card, through SDL2_mixer. It is opened and the clips are loaded on a thread of their own.
/// Null when the system has no audio. `library` must outlive it.
std::unique_ptr<AudioDevice> OpenSoundCard(const SoundLibrary& library);

}  // namespace ragtag
