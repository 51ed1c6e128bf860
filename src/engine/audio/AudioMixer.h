/// Keeps track of everything that sounds, and decides once a frame what the device lets be heard.
#pragma once

#include <array>
#include <bitset>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/AppLocal.h"

namespace ragtag {

/// It works the same without a device, only silently, so a run without a window plays the same sounds.
class AudioMixer {
public:
    const SoundLibrary& Library() const { return library; }
    /// Once, at the start: `Mixer().SetDevice(OpenSoundCard(Mixer().Library()))`.
    void SetDevice(std::unique_ptr<AudioDevice> value) { device = std::move(value); }

    void SetDecibels(AudioGroup group, float value) { decibels[static_cast<size_t>(group)] = value; }
    float Decibels(AudioGroup group) const { return decibels[static_cast<size_t>(group)]; }
    /// From 0 to 1, over all groups and apart from the player's settings: 0 while an ad shows.
    void SetOutputVolume(float value) { outputVolume = value; }
    float OutputVolume() const { return outputVolume; }

    /// How often any source has started that sound or music.
    int TimesPlayed(std::string_view name) const;

    /// For the application, once a frame. Nothing is heard while it is `suspended`.
    void Advance(float realSeconds, bool suspended);
    /// For the application, when it is paused or resumed: it may not be stepped in between.
    void Suspend(bool suspended) { Advance(0, suspended); }

private:
    friend class AudioSource;

    static constexpr int NoChannel = -1;

    struct Voice {
        Ref<const AudioSource> source;
        const AudioClip* clip;
        bool oneShot;
        /// As the device was told, or would have been.
        bool looping = false;
        float age = 0;
        int channel = NoChannel;
        /// Has been given or denied a channel before.
        bool considered = false;
        bool chosen = false;
    };

    void Start(const AudioSource& source, const AudioClip& clip, bool oneShot);
    void Stop(const AudioSource& source, bool withOneShots);
    bool IsPlaying(const AudioSource& source) const;

    void AgeVoices(float realSeconds);
    void ChooseVoices();
    void DriveDevice(bool suspended);
    int TakeChannel(const AudioClip& clip);
    void Silence(Voice& voice);
    float GainOf(const AudioSource& source) const;

    SoundLibrary library;
    std::unique_ptr<AudioDevice> device;
    /// Oldest first.
    std::vector<Voice> voices;
    /// Both by `AudioClip::sound`.
    std::vector<int> timesPlayed = std::vector<int>(library.All().size());
    std::vector<int> voicesChosen = timesPlayed;
    std::bitset<AudioDevice::MusicChannel + 1> busyChannels;
    int lastChannel = 0;
    std::array<float, 3> decibels{};
    float outputVolume = 1;
};

inline AudioMixer& Mixer() { return AppLocal<AudioMixer>(); }

}  // namespace ragtag
