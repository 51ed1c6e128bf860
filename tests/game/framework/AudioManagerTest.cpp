/*
 * Checks the audio manager through what the mixer counts and how loud its music group is. Sound
 * and music settings live in the save data, which the manager and the toggles share. Music changes
 * take time to fade, so these tests act in the middle of a fade and look again once it must be
 * over.
 */
#include "game/framework/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Button.h"
#include "game/framework/ButtonSound.h"
#include "game/savegame/GameData.h"

namespace ragtag {
namespace {

class AudioManagerTest : public testing::Test {
protected:
    Application app;
    // The save is added before the manager, so the settings are there when the manager is created.
    GameData& saved = Scene::Root().AddChild("Save").Add<GameData>();
    AudioManager& audio = Scene::Root().AddChild("Audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, OneNameSoundsOnceInATwentiethOfARealSecond) {
    // With game time stopped, the gap between two equal sounds can only run out in real time, so
    // sounds keep working while the game is paused.
    Time::SetScale(0);
    for (int i = 0; i < 10; ++i) PlaySound("CollectCoin");
    // The limit holds for each name separately: a different sound at the same moment is still
    // heard.
    PlaySound("Yeah");
    EXPECT_EQ(Mixer().TimesPlayed("CollectCoin"), 1);
    EXPECT_EQ(Mixer().TimesPlayed("Yeah"), 1);
    app.Run(0.05f);
    PlaySound("CollectCoin");
    EXPECT_EQ(Mixer().TimesPlayed("CollectCoin"), 2);
}

TEST_F(AudioManagerTest, MusicFadesOverToTheLastPieceAskedFor) {
    const AudioSource& music = *audio.GetEntity().Get<AudioSource>();
    saved.SetMusicVolume(0.5f);
    audio.PlayMusic("BGMenu");
    app.Run(1);
    audio.PlayMusic("BGMenu");
    // Half the volume is 20 x log10(0.5) = -6.02 decibels.
    EXPECT_NEAR(Mixer().Decibels(AudioGroup::Music), -6.02f, 0.01f);

    audio.PlayMusic("BGGameplay");
    app.Run(0.2f);
    // The old piece is still fading out at 0.2 s, and the clip is not exchanged before that is
    // done.
    EXPECT_EQ(music.Clip()->name, "BGMenu");
    // Returns to the first piece while the change to the other is still pending, so the pending
    // change must not win.
    audio.PlayMusic("BGMenu");
    app.Run(1);
    EXPECT_EQ(music.Clip()->name, "BGMenu");
    EXPECT_TRUE(music.IsPlaying());

    audio.PlayMusic("");
    app.Run(1);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioManagerTest, MusicSwitchedOffDuringAFadeStaysOff) {
    audio.PlayMusic("BGMenu");
    app.Run(0.1f);
    audio.SetMusic(false);
    app.Run(1);
    EXPECT_FALSE(saved.Music());
    // The rest of the fade must not lift the volume again. Music that is off is held at -80
    // decibels.
    EXPECT_FLOAT_EQ(Mixer().Decibels(AudioGroup::Music), -80);
}

TEST_F(AudioManagerTest, AToggleShowsItsSettingAndClicks) {
    // Set before the toggles exist, so they have to pick up the state when they are built.
    audio.SetSoundFX(false);
    const auto addToggle = [](bool isMusic) {
        return Scene::Root()
            .BuildChild("Toggle",
                        [&](Entity& entity) {
                            entity.Add<Toggle>();
                            entity.Add<ButtonSound>().isMusic = isMusic;
                        })
            .Get<Toggle>();
    };
    EXPECT_TRUE(addToggle(true)->IsOn());
    Toggle* effects = addToggle(false);
    EXPECT_FALSE(effects->IsOn());
    effects->OnClick();
    // Building the two toggles makes no sound, so the only one counted comes from the click.
    EXPECT_EQ(Mixer().TimesPlayed("button"), 1);
}

}  // namespace
}  // namespace ragtag
