/*
 * Plays clips through the mixer into a device that only records, then compares the record with
 * what should be heard. The fixture hands that device to the mixer, adds sources to the scene root
 * and advances the application, which is when most effects of a change show. Where a test reads
 * the record without running the application first, the change must reach the device at once. The
 * last test leaves playback aside and measures the clip files themselves.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "TestLog.h"
#include "engine/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Scene.h"

namespace ragtag {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Speaker : public AudioDevice {
public:
    bool IsReady() const override { return ready; }
    void Play(int channel, const AudioClip& clip, bool) override { playing[channel] = clip.name; }
    void Stop(int channel) override { playing.erase(channel); }
    void SetGain(int channel, float gain) override { gains[channel] = lastGain = gain; }

    // Names come in channel order, and a clip on two channels appears twice, so a single expected
    // name also proves a single voice.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& [channel, name] : playing) names.push_back(name);
        return names;
    }

    bool ready = true;
    std::map<int, std::string> playing;
    std::map<int, float> gains;
    float lastGain = -1;
};

class AudioTest : public testing::Test {
protected:
    // The mixer takes ownership here. The raw pointer stays behind for reading the record and must
    // not be deleted.
    AudioTest() { Mixer().SetDevice(std::unique_ptr<Speaker>(speaker)); }

    static AudioSource& Play(std::string_view name, bool loop = false) {
        auto& source = Scene::Root().AddChild("Source").Add<AudioSource>();
        source.SetClip(name);
        source.Play();
        // Set after Play but before the application runs again, so looping has to work on a source
        // already started.
        source.loop = loop;
        return source;
    }

    Application app;
    Speaker* speaker = new Speaker;
};

TEST_F(AudioTest, ACrowdOfEffectsIsTurnedDownAndNeverPushesOutAWarning) {
    Play("WarningRed");
    app.Run(0.1f);
    for (const auto& [name, takes] : Mixer().Library().All()) {
        if (takes.front().kind == AudioClip::Kind::Effect) Play(name);
    }
    app.Run(0.02f);
    EXPECT_EQ(speaker->playing.size(), AudioDevice::EffectChannels);
    EXPECT_THAT(speaker->Heard(), Contains("WarningRed"));
    // Comparing two truths checks both directions: a warning at 0.4 fails, and so does another
    // effect at 0.6.
    for (const auto& [channel, name] : speaker->playing)
        EXPECT_EQ(speaker->gains[channel] > 0.5f, name == "WarningRed") << name;
}

TEST_F(AudioTest, ALoopOverTheVoiceLimitComesInWhenAnotherEnds) {
    AudioSource& older = Play("BlackHoleActive", true);
    AudioSource& newer = Play("BlackHoleActive", true);
    app.Run(5);
    EXPECT_THAT(speaker->Heard(), ElementsAre("BlackHoleActive"));
    newer.GetEntity().Destroy();
    app.Run(0.1f);
    EXPECT_THAT(speaker->Heard(), ElementsAre("BlackHoleActive"));
    // No run follows, so switching off must free the channel immediately.
    older.SetActive(false);
    EXPECT_THAT(speaker->Heard(), IsEmpty());
}

TEST_F(AudioTest, ADeviceThatIsReadyLateTakesUpTheMusicButNoStaleEffects) {
    speaker->ready = false;
    Play("BGMenu");
    AudioSource& effect = Play("Victory");
    app.Run(0.5f);
    speaker->ready = true;
    app.Run(0.1f);
    EXPECT_THAT(speaker->Heard(), ElementsAre("BGMenu"));
    // The effect is never heard, yet its time runs on without the device: still playing after 0.6
    // s, over after 5.6 s.
    EXPECT_TRUE(effect.IsPlaying());
    app.Run(5);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(AudioTest, OnlyItsOwnGroupsTheMuteAndThePauseTurnASourceDown) {
    AudioSource& source = Play("FlameThrower", true);
    const auto gain = [&] {
        app.Run(0.02f);
        return speaker->lastGain;
    };
    Mixer().SetDecibels(AudioGroup::Music, -80);
    Mixer().SetDecibels(AudioGroup::Master, -20);
    Mixer().SetDecibels(AudioGroup::SoundFX, -6.02f);
    // -20 dB is a factor of 0.1 and -6.02 dB one of 0.5, together 0.05. The -80 dB on music must
    // not enter.
    EXPECT_NEAR(gain(), 0.05f, 1e-4);
    app.SetPaused(true);
    EXPECT_EQ(speaker->lastGain, 0);
    app.SetPaused(false);
    EXPECT_GT(gain(), 0);
    source.mute = true;
    EXPECT_EQ(gain(), 0);
}

TEST_F(AudioTest, AParentCanStartItsChildsSourceAsBothWake) {
    struct Ship : Component {
        void OnEnable() override { engine->Play(); }
        Ref<AudioSource> engine;
    };
    Scene::Root().BuildChild("Ship", [](Entity& root) {
        auto& ship = root.Add<Ship>();
        // OnEnable uses this reference, so it must be filled before the ship wakes. The ship is
        // added before its engine, which makes the order of waking matter.
        ship.engine = root.AddChild("Engine").Add<AudioSource>();
        ship.engine->SetClip("SpaceShipLoop");
    });
    app.Run(0.1f);
    EXPECT_THAT(speaker->Heard(), ElementsAre("SpaceShipLoop"));
}

TEST_F(AudioTest, AnUnknownNameIsAnError) {
    CapturedLog log;
    EXPECT_FALSE(Play("Kazoo").IsPlaying());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Kazoo")));
}

TEST_F(AudioTest, EveryEffectIsAudibleAndUnclippedAndTheMusicIsLong) {
    constexpr int wavHeaderBytes = 44;
    // With an empty library the loop below would pass without checking anything.
    ASSERT_THAT(Mixer().Library().All(), testing::Not(IsEmpty()));
    for (const auto& [name, takes] : Mixer().Library().All()) {
        for (const AudioClip& clip : takes) {
            if (clip.kind == AudioClip::Kind::Music) {
                EXPECT_GE(clip.seconds, 45) << name;
                continue;
            }
            std::ifstream file(clip.file, std::ios::binary);
            file.seekg(wavHeaderBytes);
            // Stays 0 if the file cannot be read, which fails the lower bound. The peak must lie
            // from 1639 to 29489.
            int peak = 0;
            for (std::int16_t sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
                peak = std::max(peak, std::abs(sample));
            EXPECT_GT(peak, INT16_MAX / 20) << clip.file;
            EXPECT_LT(peak, INT16_MAX * 9 / 10) << clip.file;
        }
    }
}

}  // namespace
}  // namespace ragtag
