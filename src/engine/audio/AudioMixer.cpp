#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace ragtag {

namespace {

using Kind = AudioClip::Kind;

/// However many plain effects play, together they are about as loud as five, which leaves room for the
/// warnings and the music. The loudness of unrelated sounds grows with the root of their number.
float CrowdGain(std::ptrdiff_t effects) {
    constexpr float loudestCrowd = 5;
    return std::sqrt(loudestCrowd / std::max(loudestCrowd, static_cast<float>(effects)));
}

}  // namespace

int AudioMixer::TimesPlayed(std::string_view name) const {
    const auto found = library.All().find(name);
    return found == library.All().end() ? 0 : timesPlayed[found->second.front().sound];
}

void AudioMixer::Start(const AudioSource& source, const AudioClip& clip, bool oneShot) {
    ++timesPlayed[clip.sound];
    voices.push_back({&source, &clip, oneShot});
}

void AudioMixer::Stop(const AudioSource& source, bool withOneShots) {
    const auto matches = [&](const Voice& voice) {
        return voice.source == &source && (withOneShots || !voice.oneShot);
    };
    for (Voice& voice : voices) {
        if (matches(voice)) Silence(voice);
    }
    std::erase_if(voices, matches);
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices,
                               [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
}

void AudioMixer::Advance(float realSeconds, bool suspended) {
    AgeVoices(realSeconds);
    if (device && device->IsReady()) {
        ChooseVoices();
        DriveDevice(suspended);
    }
    for (Voice& voice : voices) voice.considered = true;
}

void AudioMixer::AgeVoices(float realSeconds) {
    // A source that goes before it was ever enabled gets no OnDisable to stop in.
    const auto isOrphan = [](const Voice& voice) { return !voice.source || !voice.source->CanPlay(); };
    const auto isOver = [](const Voice& voice) { return !voice.looping && voice.age >= voice.clip->seconds; };
    std::erase_if(voices, isOrphan);
    for (Voice& voice : voices) {
        const bool looping = voice.clip->kind == Kind::Music || (voice.source->loop && !voice.oneShot);
        if (looping != voice.looping) {
            // A device is told about looping only as it starts a clip, so the clip starts over.
            Silence(voice);
            voice = {voice.source, voice.clip, voice.oneShot, looping};
        }
        if (voice.considered) voice.age += realSeconds;
        // The device ends it by itself; stopping it would cut what still lies in its buffer.
        if (isOver(voice) && voice.channel != NoChannel) busyChannels.reset(voice.channel);
    }
    std::erase_if(voices, isOver);
}

void AudioMixer::ChooseVoices() {
    std::ranges::fill(voicesChosen, 0);
    int effectRoom = AudioDevice::EffectChannels;
    int musicRoom = 1;
    for (Kind kind : {Kind::Music, Kind::Urgent, Kind::Effect}) {
        int& room = kind == Kind::Music ? musicRoom : effectRoom;
        for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
            if (voice->clip->kind != kind) continue;
            // A loop can come in at any time; any other sound that has missed its moment stays out.
            const bool canSound = voice->looping || !voice->considered || voice->channel != NoChannel;
            int& chosen = voicesChosen[voice->clip->sound];
            voice->chosen = canSound && room > 0 && chosen < voice->clip->voices;
            chosen += voice->chosen;
            room -= voice->chosen;
        }
    }
}

void AudioMixer::DriveDevice(bool suspended) {
    const float crowdGain = CrowdGain(std::ranges::count_if(
        voices, [](const Voice& voice) { return voice.chosen && voice.clip->kind == Kind::Effect; }));
    for (Voice& voice : voices) {
        if (!voice.chosen) Silence(voice);
    }
    for (Voice& voice : voices) {
        if (!voice.chosen) continue;
        const bool starts = voice.channel == NoChannel;
        if (starts) voice.channel = TakeChannel(*voice.clip);
        const float gain = GainOf(*voice.source) * (voice.clip->kind == Kind::Effect ? crowdGain : 1);
        device->SetGain(voice.channel, suspended ? 0 : gain);
        if (starts) device->Play(voice.channel, *voice.clip, voice.looping);
    }
}

int AudioMixer::TakeChannel(const AudioClip& clip) {
    if (clip.kind == Kind::Music) return AudioDevice::MusicChannel;
    // Going round lets a channel that was just given up finish its fade.
    do {
        lastChannel = (lastChannel + 1) % AudioDevice::EffectChannels;
    } while (busyChannels[lastChannel]);
    busyChannels.set(lastChannel);
    return lastChannel;
}

void AudioMixer::Silence(Voice& voice) {
    if (voice.channel == NoChannel) return;
    device->Stop(voice.channel);
    busyChannels.reset(voice.channel);
    voice.channel = NoChannel;
}

float AudioMixer::GainOf(const AudioSource& source) const {
    if (source.mute) return 0;
    const float own = source.group == AudioGroup::Master ? 0 : Decibels(source.group);
    return source.volume * outputVolume * std::pow(10.0f, (Decibels(AudioGroup::Master) + own) / 20);
}

}  // namespace ragtag
