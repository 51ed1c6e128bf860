/*
 * Checks what is hung on an actor: the health bar over its head with its status icons, its sound,
 * and the body parts that fly off it. A test adds one of them to a bare actor, changes its state
 * by a call or a posted event, lets time pass and reads the resulting images, scales or counts.
 * Several checks come in pairs, just before and just after a moment, and so hold a duration within
 * narrow bounds.
 */
#include "content/actors/ActorExtras.h"

#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/presentation/CanvasCharacterController.h"
#include "game/combat/presentation/CharacterAudioController.h"
#include "game/combat/presentation/PartBodyCharacterController.h"
#include "game/combat/presentation/PartBodyController.h"
#include "game/framework/EventDispatcher.h"
#include "game/level/flow/ZombieModeManager.h"

namespace ragtag {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class ActorExtrasTest : public testing::Test {
protected:
    Application app;
    Entity& actor = Scene::Root().AddChild("Actor");
};

TEST_F(ActorExtrasTest, TheTrailShowsALossForAMomentAndTheBarThenHides) {
    auto& bar = AddHeadBar(actor, HeadBarKind::Squad, 2.5f);
    const auto percents = [&] {
        // A fill is measured by its width against the full width that the bar keeps; rounding
        // turns the shares into whole percentages that can be compared exactly.
        const float full = bar.sizeDeltaFillHealth.x;
        return std::pair(std::lround(100 * bar.fillHealthImage->size->x / full),
                         std::lround(100 * bar.fillHealthFakeImage->size->x / full));
    };
    EXPECT_FALSE(bar.healthParentObj->IsActiveSelf());
    bar.UpdateDisplayHealth(80, 100);
    app.Run(0.15f);
    bar.UpdateDisplayHealth(60, 100);
    app.Run(0.15f);
    // The trail is still full 0.3 seconds after the first loss and 0.15 after the second; 0.2
    // seconds later it has come down.
    EXPECT_THAT(percents(), Pair(60, 100));
    app.Run(0.2f);
    EXPECT_THAT(percents(), Pair(60, 60));

    app.Run(0.8f);
    // A gain moves both fills at once, without a trail. The time to hiding counts from here: the
    // bar is still there after 0.9 seconds and gone after 1.1.
    bar.UpdateDisplayHealth(80, 100);
    EXPECT_THAT(percents(), Pair(80, 80));
    app.Run(0.9f);
    EXPECT_TRUE(bar.healthParentObj->IsActiveSelf());
    app.Run(0.2f);
    EXPECT_FALSE(bar.healthParentObj->IsActiveSelf());

    // With a maximum of 0 there is no share to work out, and the bar has to show empty.
    bar.UpdateDisplayHealth(0, 0);
    EXPECT_EQ(percents().first, 0);
}

TEST_F(ActorExtrasTest, ASquadBarLiesOverEnemyBarsAndTurnsRedAndPulsesOnlyWhileHealthIsLow) {
    auto& bar = AddHeadBar(actor, HeadBarKind::Squad, 2.5f);
    const Sprite* healthy = bar.fillHealthImage->sprite;
    const auto orders = [](Entity& owner) {
        std::vector<int> found;
        // Bars start hidden, so the last argument takes in inactive pieces as well; minmax must
        // not be given an empty list.
        owner.ForEachInChildren<Renderer>([&](const Renderer& piece) { found.push_back(piece.sortingOrder); },
                                          true);
        return std::ranges::minmax(found);
    };
    Entity& zombie = Scene::Root().AddChild("Zombie");
    AddHeadBar(zombie, HeadBarKind::Enemy, 2.5f);
    EXPECT_GT(orders(actor).min, orders(zombie).max);

    const auto swell = [&] { return bar.healthParentObj->LocalScale().x; };
    // Low means under 30 of 100 but above 0, so the cases lie on both sides of the limit and at
    // death.
    for (const auto& [health, isLow] : {std::pair(29, true), std::pair(30, false), std::pair(0, false)}) {
        bar.UpdateDisplayHealth(static_cast<float>(health), 100);
        float largest = 0;
        // The pulse rises and falls, so its peak is sought over a second of frames.
        for (int frame = 0; frame < 60; ++frame) {
            app.Run(1.0f / 60);
            largest = std::max(largest, swell());
        }
        EXPECT_EQ(bar.fillHealthImage->sprite != healthy, isLow) << health;
        EXPECT_EQ(largest > 1.1f, isLow) << health;
        EXPECT_LE(largest, 1.2f) << health;
    }
}

TEST_F(ActorExtrasTest, TheNewestIconLeadsTheRowAndASecondCountdownStartsOver) {
    auto& bar = AddHeadBar(actor, HeadBarKind::Squad, 2.5f);
    const auto row = [&] {
        std::vector<std::string> names;
        for (const Entity* icon : actor.Find("Icons")->Children()) {
            if (icon->IsActiveSelf()) names.push_back(icon->name);
        }
        return names;
    };
    bar.ActiveBuffAndDebuff(BuffDebuffType::SpeedBuff, 1);
    bar.ActiveBuffAndDebuff(BuffDebuffType::FlameDebuff, 1);
    bar.ActiveItem(ItemIngameType::Shield, 1);
    app.Run(0.8f);
    EXPECT_THAT(row(), ElementsAre("shield", "speed"));
    // The second countdown starts at 0.8 seconds and runs to 1.8. At 1.6 the speed icon is
    // therefore still there, while the shield ended at 1. The flame has put no icon into this row.
    bar.ActiveBuffAndDebuff(BuffDebuffType::SpeedBuff, 1);
    app.Run(0.8f);
    EXPECT_THAT(row(), ElementsAre("speed"));
    EXPECT_THAT(actor.Find("speed")->Position().x, FloatNear(0, 1e-5f));
}

TEST_F(ActorExtrasTest, AnActorIsMuteUntilBothThePauseAndTheSilencingScreenAreOver) {
    const AudioSource& source = *AddActorAudio(actor).GetEntity().Get<AudioSource>();
    const auto silence = [](bool on) {
        // The event carries no data, so the flag has to be set before it is posted.
        ZombieModeManager::Statics().isMuteAudioShowPopup = on;
        PostEvent(EventID::ChangeAudioFollowPopup, nullptr);
    };
    // Each reason for silence is lifted once while the other still holds: first the screen, then
    // the pause. A single switch for both would bring the sound back too early.
    PostEvent(EventID::PauseGame, nullptr);
    silence(true);
    silence(false);
    EXPECT_TRUE(source.mute);
    silence(true);
    PostEvent(EventID::ContinueGame, nullptr);
    EXPECT_TRUE(source.mute);
    silence(false);
    EXPECT_FALSE(source.mute);
}

TEST_F(ActorExtrasTest, OnlyTheChosenPartsFlyAndTheyClearThemselvesAway) {
    RegisterFlungParts();
    auto& parts = AddFlungParts(actor);
    const auto count = [] {
        size_t flying = 0;
        Scene::ForEach<PartBodyController>([&](PartBodyController&) { ++flying; });
        return flying;
    };
    parts.SetID(9);
    parts.ForcePart();
    EXPECT_EQ(count(), 0);
    // The ID is the index into listPartBodyInfo. With 9 nothing flew; with 4 its whole list does,
    // still in the scene after 1.4 seconds and gone by 1.9.
    parts.SetID(4);
    parts.ForcePart();
    app.Run(1.4f);
    EXPECT_EQ(count(), parts.listPartBodyInfo[4].listPartBody.size());
    app.Run(0.5f);
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace ragtag
