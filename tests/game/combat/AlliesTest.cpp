/// The squad's help: teammates and their ship, the supply crate, turrets and drones.
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/skeleton/SkeletonModel.h"
#include "game/combat/allies/AirDrop.h"
#include "game/combat/allies/DroneController.h"
#include "game/combat/allies/PlaneController.h"
#include "game/combat/allies/SpeechBubble.h"
#include "game/combat/allies/TeamateIngameController.h"
#include "game/combat/projectiles/BulletBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/GlobalUIInfo.h"
#include "game/framework/PoolingManager.h"
#include "support/FurnishedHall.h"

namespace ragtag {
namespace {

// Adds a measure of damage to the furnished hall. Visit counts columns from the first character of
// the row given to Start: in "t.u" the turrets are at 0 and 2.
class AlliesTest : public FurnishedHall {
protected:
    /// The damage that the zombie takes in that time.
    std::int64_t DamageTo(const ZombieBase& zombie, float seconds) {
        // The game runs on by the given time, so two calls in a row measure two stretches, one
        // after the other.
        const auto health = zombie.CurrentHealth();
        game.Run(seconds);
        return health - zombie.CurrentHealth();
    }
};

TEST_F(AlliesTest, TheShipLeavesOneTeammateWhoJoinsOnceWithTheLevelsBoosters) {
    // Two places are marked T, but only one teammate may be set down.
    Start("", "T....T", {CharacterNameType::Shotgun});
    // Set before the teammate arrives, so joining has to pick up the bonus that the others already
    // have.
    Level().SetPercentIncreaseHPTeamate();
    game.WaitFor(
        "the teammate", [] { return Count<TeamateIngameController>() > 0; }, 30);
    game.WaitFor("the ship to leave", [] { return Count<PlaneController>() == 0; });
    ASSERT_EQ(Count<TeamateIngameController>(), 1);

    game.MoveSquad(All<TeamateIngameController>().front()->Position());
    game.Run(0.2f);
    ASSERT_EQ(game.LivingSquad().size(), 3u);
    const CharacterZombieBase& newcomer = game.Member(2);
    // The newcomer is compared with a member of its own type, as another type may have another
    // maximum. That relies on its being one of the two types already in the squad.
    const CharacterZombieBase& twin = game.Member(newcomer.type == game.Member(0).type ? 0 : 1);
    EXPECT_EQ(newcomer.MaxHealth(), twin.MaxHealth());
    EXPECT_EQ(Count<TeamateIngameController>(), 0);
}

TEST_F(AlliesTest, TheCrateOpensOnceAndOnlyAfterItHasLanded) {
    Start("", "A");
    game.WaitFor("the crate", [] { return Count<AirDrop>() > 0; });
    AirDrop& crate = *All<AirDrop>().front();
    // The squad stands at the crate's place while it is still falling, so being close is not
    // enough to open it.
    Visit(0);
    game.WaitFor("its touchdown", [&] { return crate.GetEntity().LocalPosition() == crate.brokenPos; });
    // Resuming the game at this moment must neither show the waypoint nor open the popup, which
    // comes a little later by itself.
    PostEvent(EventID::ContinueGame, nullptr);
    EXPECT_FALSE(crate.waypoint->IsActiveSelf());
    EXPECT_FALSE(game.IsOpen(GlobalUIInfo::SlotMachineBoosterItemPopup));

    game.WaitForScreen(GlobalUIInfo::SlotMachineBoosterItemPopup);
    PostEvent(EventID::ContinueGame, nullptr);
    // Going away and coming back would open the crate again if it did not remember that it had
    // been opened.
    Visit(-3);
    Visit(0);
    EXPECT_EQ(game.CountEvents("ingame_user_open_airdrop_world"), 1);
}

TEST_F(AlliesTest, ATurretShootsOnceTouchedWithHalfTheSquadsDamageUntilTheLevelEnds) {
    Start("put t turret Normal\n", "t");
    // Two columns away is not a touch, so the turret has to stay idle for the next second.
    Visit(-2);
    ZombieBase& zombie = SpawnSturdyZombie(At(Column + 4, Row));
    zombie.agent->SetEnabled(false);
    EXPECT_EQ(DamageTo(zombie, 1), 0);

    Visit(0);
    const auto damage = DamageTo(zombie, 2.5f);
    // Half the squad's damage in whole numbers: a total of 100 gives shots of 50, so at least 200
    // in 2.5 seconds. A remainder of 0 shows that the loss is made up of whole shots.
    const auto shot = game.Data().TotalDameOfAllCharacter() / 2;
    EXPECT_GE(damage, 4 * shot);
    EXPECT_EQ(damage % shot, 0);

    PostEvent(EventID::Lose, nullptr);
    // Gives shots already in the air time to land before the count starts.
    game.Run(0.5f);
    EXPECT_EQ(DamageTo(zombie, 1), 0);
}

TEST_F(AlliesTest, TheSlowAndTheFlameTurretLeaveEffectsThatOutlastTheShotAndThenEnd) {
    Start("put t turret Slow\nput u turret Flame\n", "t.u");
    // This is a copy, so it has to be stored again before the event asks for the stats to be
    // renewed.
    CharacterData hero = *game.Data().GetCharacterData(0);
    hero.level = 20;
    game.Data().SetCharacterData(hero);
    PostEvent(EventID::UpdatePlayerStats, nullptr, CharacterNameType::Pistol);
    Visit(0);
    Visit(2);
    ZombieBase& zombie = SpawnSturdyZombie(At(Column + 4, Row + 1));
    zombie.agent->SetEnabled(false);
    game.Run(2);
    PostEvent(EventID::Lose, nullptr);
    game.Run(0.5f);
    // The order of these checks matters, since measuring the damage takes 2 seconds. Half a second
    // after the end of the level the speed is at 80 percent; at 2.5 seconds it is full again.
    EXPECT_FLOAT_EQ(zombie.agent->maxSpeed, 0.8f * zombie.GetZombieSpeed());
    EXPECT_GT(DamageTo(zombie, 2), 0);
    EXPECT_FLOAT_EQ(zombie.agent->maxSpeed, zombie.GetZombieSpeed());
    game.Run(4);
    EXPECT_EQ(DamageTo(zombie, 2), 0);
}

TEST_F(AlliesTest, ADroneKeepsUpWithTheZombiesOfALateRoom) {
    std::string plan = Hall;
    // Hall must contain an S with at least three cells after it, and the words "Normal 1". The
    // drone goes on the third cell, and the wave is raised to the 9 that the zombie below is given
    // too.
    plan[plan.find('S') + 3] = 'r';
    plan.replace(plan.find("Normal 1"), 8, "Normal 9");
    game.StartLevel(2, {.plan = "put r drone\n" + plan});
    ZombieBase& zombie = game.SpawnZombie(ZombieType::Normal, At(9, Row), 9);
    zombie.SetZombieSpeed(0);
    EXPECT_TRUE(game.RunUntil([&] { return zombie.IsDead(); }, 5));
}

TEST_F(AlliesTest, ACageShowsTheSkinThatIsBeingTriedAndNothingOfItsLastHero) {
    Start("", ".");
    // Skin 3 is on trial for one hero alone: Ak47 shows B3, while Pistol keeps B0.
    Level().SetNewSkinUnlock(1, 3);
    auto& cage = Spawn<TeamateIngameController>(NamePrefabPool::TeamateIngame, At(Column, Row));
    cage.SetCharacterType(CharacterNameType::Ak47);
    EXPECT_EQ(cage.characterSkeleton->SkinName(), "B3");
    EXPECT_TRUE(cage.akHead->IsActiveSelf());
    // The same cage is used again, so whatever the first hero switched on, such as akHead, has to
    // be switched off.
    cage.SetCharacterType(CharacterNameType::Pistol);
    EXPECT_EQ(cage.characterSkeleton->SkinName(), "B0");
    EXPECT_FALSE(cage.akHead->IsActiveSelf());
}

TEST_F(AlliesTest, ACagesSpeechBubbleShowsWholeInTheViewOrNotAtAllAndNeverLeavesItsHero) {
    Start("", ".");
    game.Run(1);
    const Rect view = Camera::Main()->ViewRect();
    const auto bubbleOf = [](const TeamateIngameController& cage) {
        return cage.helpText->GetEntity().Parent()->Get<SpriteRenderer>()->Bounds();
    };
    const struct {
        const char* where;
        Vec2 cage;
    } inView[] = {
        {"at the left edge", {view.min.x + 0.2f, view.Centre().y - 2}},
        {"at the right edge", {view.max.x - 0.2f, view.Centre().y - 2}},
        {"below the top edge", {view.Centre().x, view.max.y - 4.4f}},
        {"in a top corner", {view.max.x - 0.2f, view.max.y - 4.4f}},
    };
    for (const auto& [where, position] : inView) {
        auto& cage = Spawn<TeamateIngameController>(NamePrefabPool::TeamateIngame, position);
        game.Run(0.1f);
        const Rect bubble = bubbleOf(cage);
        // Two opposite corners inside the view are enough, as the sides of both rectangles are
        // parallel.
        EXPECT_TRUE(view.Contains(bubble.min) && view.Contains(bubble.max)) << where;
        cage.SetActive(false);
    }

    auto& middle = Spawn<TeamateIngameController>(NamePrefabPool::TeamateIngame, view.Centre() - Vec2{0, 2});
    game.Run(0.1f);
    // Away from the edges nothing pushes the bubble aside, so it is centred over its hero.
    EXPECT_FLOAT_EQ(bubbleOf(middle).Centre().x, middle.Position().x);
    middle.SetActive(false);

    // A cage on its way out of the view, and wholly out of it, past each edge.
    const Vec2 edges[] = {{view.max.x, view.Centre().y},
                          {view.min.x, view.Centre().y},
                          {view.Centre().x, view.max.y},
                          {view.Centre().x, view.min.y}};
    for (const Vec2 edge : edges) {
        const Vec2 outwards = (edge - view.Centre()).Normalized();
        // Goes from 1 unit inside the edge to 6 outside. Steps of 0.25 add up without rounding, so
        // 5 and 6 are met exactly.
        for (float beyond = -1; beyond <= 6; beyond += 0.25f) {
            auto& cage =
                Spawn<TeamateIngameController>(NamePrefabPool::TeamateIngame, edge + outwards * beyond);
            game.Run(0.1f);
            const auto& bubble = *cage.helpText->GetEntity().Parent()->Get<SpriteRenderer>();
            const Rect shown = bubble.Bounds();
            // Bubble and text must be shown or hidden together. Up to 5 units out either is
            // allowed, as long as a bubble that shows fits into the view and stays near its cage.
            if (bubble.IsEnabled() || cage.helpText->IsEnabled()) {
                EXPECT_TRUE(bubble.IsEnabled() && cage.helpText->IsEnabled());
                EXPECT_TRUE(view.Contains(shown.min) && view.Contains(shown.max))
                    << "cut, " << beyond << " beyond " << edge.x << ", " << edge.y;
                EXPECT_LT(std::abs(shown.Centre().x - cage.Position().x),
                          shown.Size().x + SpeechBubble::Margin)
                    << "a bubble far from its hero would speak for nobody";
            }
            if (beyond >= 5) {
                EXPECT_FALSE(bubble.IsEnabled()) << "a cage well out of sight says nothing";
            }
            cage.SetActive(false);
        }
    }
}

TEST_F(AlliesTest, ATurretHoldsItsFireAtAZombieBehindAWall) {
    Start("put t turret Normal\n", "t.#");
    Visit(0);
    SpawnSturdyZombie(At(Column + 4, Row)).agent->SetEnabled(false);
    // The wall is in column 2, between the turret at 0 and the zombie at 4. A bullet from anyone
    // would end the wait and fail the test.
    EXPECT_FALSE(game.RunUntil([] { return Count<BulletBase>() > 0; }, 3));
}

TEST_F(AlliesTest, ADroneFollowsALivingMemberAndHurtsWithShotsAndLasers) {
    Start("put r drone\n", "r", {CharacterNameType::Shotgun});
    DroneController& drone = *All<DroneController>().front();
    const auto isOverhead = [&](const CharacterZombieBase& member) {
        return Distance(drone.Position(), member.Position() + Vec2{0, 3.5f}) < 0.2f;
    };
    Visit(-1);
    game.Run(2);
    // The drone may choose either member. If it is not over the first, the second is assumed, and
    // the assertion confirms it.
    const size_t followed = isOverhead(game.Member(0)) ? 0 : 1;
    ASSERT_TRUE(isOverhead(game.Member(followed)));
    game.Member(followed).Dead();
    Visit(2);
    game.Run(2);
    EXPECT_TRUE(isOverhead(game.Member()));

    ZombieBase& zombie = SpawnSturdyZombie(game.Member().Position() + Vec2{5, -1});
    zombie.agent->SetEnabled(false);
    EXPECT_GT(DamageTo(zombie, 1), 0);
    // With the guns off and half a second for shots in the air, the damage measured next is that
    // of the skill.
    drone.canShoot = false;
    game.Run(0.5f);
    drone.UseSkill();
    EXPECT_GE(DamageTo(zombie, 5), drone.dameLaserBeam);
}

}  // namespace
}  // namespace ragtag
