/// The audio device on SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"

namespace ragtag {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 768;
/// Long enough to take the click out of a sound that is cut off.
constexpr int StopFadeMilliseconds = 40;
/// Channels are summed this much quieter, so that the sum reaches the limiter unclipped.
constexpr float Headroom = 2;

/// Takes back the headroom, and rounds off what would then exceed full scale.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float knee = 0.7f;
    constexpr float room = 0.25f;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        float value = Headroom * sample / SDL_MAX_SINT16;
        const float over = std::abs(value) - knee;
        if (over > 0) value = std::copysign(knee + room * std::tanh(over / room), value);
        sample = static_cast<Sint16>(value * SDL_MAX_SINT16);
    }
}

class SoundCard final : public AudioDevice {
public:
    explicit SoundCard(const SoundLibrary& library) : loader([this, &library] { Load(library); }) {}

    ~SoundCard() override {
        loader.join();
        if (ready) {
            Mix_HaltMusic();
            for (const auto& [clip, chunk] : effects) Mix_FreeChunk(chunk);
            for (const auto& [clip, stream] : music) Mix_FreeMusic(stream);
            Mix_CloseAudio();
            Mix_Quit();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsReady() const override { return ready; }

    void Play(int channel, const AudioClip& clip, bool loop) override {
        const int repeats = loop ? -1 : 0;
        if (channel == MusicChannel) {
            Mix_PlayMusic(music.at(&clip), repeats);
        } else {
            Mix_PlayChannel(channel, effects.at(&clip), repeats);
        }
    }

    void Stop(int channel) override {
        if (channel == MusicChannel) {
            Mix_HaltMusic();
        } else if (Mix_FadeOutChannel(channel, StopFadeMilliseconds) == 0) {
            Mix_HaltChannel(channel);  // A channel at volume 0 refuses to fade.
        }
    }

    void SetGain(int channel, float gain) override {
        const int volume = static_cast<int>(std::lround(gain / Headroom * MIX_MAX_VOLUME));
        if (channel == MusicChannel) {
            Mix_VolumeMusic(volume);
        } else {
            Mix_Volume(channel, volume);
        }
    }

private:
    void Load(const SoundLibrary& library) {
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
            Log::Info("Playing without sound: {}", Mix_GetError());
            return;
        }
        Mix_AllocateChannels(EffectChannels);
        Mix_SetPostMix(Limit, nullptr);
        for (const auto& [name, takes] : library.All()) {
            for (const AudioClip& clip : takes) {
                if (!Load(clip)) Log::Error("{}: {}", clip.file, Mix_GetError());
            }
        }
        ready = true;
    }

    /// A clip that fails is kept as null, which SDL2_mixer declines to play.
    bool Load(const AudioClip& clip) {
        if (clip.kind == AudioClip::Kind::Music) return (music[&clip] = Mix_LoadMUS(clip.file.c_str()));
        return (effects[&clip] = Mix_LoadWAV(clip.file.c_str()));
    }

    std::map<const AudioClip*, Mix_Chunk*> effects;
    std::map<const AudioClip*, Mix_Music*> music;
    /// Hands the two maps from the loader to the main thread.
    std::atomic<bool> ready = false;
    std::thread loader;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSoundCard(const SoundLibrary& library) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    // Asked first, since ALSA fills the terminal with complaints when told to open a card that is not there.
    if (SDL_GetNumAudioDevices(/*iscapture=*/0) == 0) {
        Log::Info("Playing without sound: there is no sound card");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SoundCard>(library);
}

}  // namespace ragtag
