/// What lies and stands on a level's floor: coins, buffs, items, skins, boxes, chests and bombs.
#include "engine/navigation/NavGrid.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/WalkerShape.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/pickups/BuffPickups.h"
#include "game/combat/pickups/CoinIngameController.h"
#include "game/combat/props/DynamiteBoxController.h"
#include "game/combat/props/ItemAdsIngameController.h"
#include "game/combat/props/WoodBoxBuffController.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/flow/ZombieModeManager.h"
#include "game/level/parts/Scenery.h"
#include "support/FurnishedHall.h"

namespace ragtag {
namespace {

using PickupTest = FurnishedHall;
using PropTest = FurnishedHall;

// Worth is checked as a multiple of CoinPerLevel: 1, 2 and 5 for the three pools. CoinIngame comes
// round again at the end, so its worth is tested once more after coins of other sizes have been
// collected.
TEST_F(PickupTest, ACoinThatTwoMembersTouchPaysOnceByItsSize) {
    StartInHall({CharacterNameType::Shotgun});
    game.MoveSquad(At(8, 4));
    const std::pair<NamePrefabPool, int> coins[] = {{NamePrefabPool::CoinIngame, 1},
                                                    {NamePrefabPool::SmallCoin, 2},
                                                    {NamePrefabPool::BigCoin, 5},
                                                    {NamePrefabPool::CoinIngame, 1}};
    for (const auto& [pool, worth] : coins) {
        // The total grows through the whole loop, so each coin is judged by the difference to this
        // value.
        const auto before = Level().coinCollect;
        // Both members stand on one spot and reach the coin together. Were it paid once for each
        // of them, a BigCoin would bring 10 times CoinPerLevel instead of 5.
        game.Member(1).SetPosition(game.Member(0).Position());
        Spawn<CoinPickup>(pool, game.Member().Position());
        game.Run(0.7f);
        EXPECT_EQ(Level().coinCollect - before, worth * PhaseManager::Instance().CoinPerLevel())
            << EnumName(pool);
        EXPECT_EQ(Count<CoinPickup>(), 0);
    }
}

// The first coin lies about 0.97 from the squad, just inside the magnet's reach, and must come by
// itself. The second lies six columns away and has to stay until the LevelBonusTimeup event pulls
// it in from any distance.
TEST_F(PickupTest, CoinsFlyToTheSquadFromWithinItsMagnetAndWhenBonusTimeIsUp) {
    StartInHall();
    game.MoveSquad(At(8, 4));
    Spawn<CoinPickup>(NamePrefabPool::CoinIngame, At(8, 4) + Vec2{0.95f, 0.2f});
    Spawn<CoinPickup>(NamePrefabPool::CoinIngame, At(14, 4));
    game.Run(1);
    EXPECT_EQ(Count<CoinPickup>(), 1);

    PostEvent(EventID::LevelBonusTimeup, nullptr);
    game.Run(1);
    EXPECT_EQ(Level().coinCollect, 2 * PhaseManager::Instance().CoinPerLevel());
}

TEST_F(PickupTest, NothingThatIsDroppedInACornerComesToRestOutOfReach) {
    Start("", "P.x.");
    for (const Vec2 spot : {At(1, 1) + Vec2{-0.5f, -0.45f}, At(Column + 1, Row)}) {
        for (int i = 0; i < 40; ++i) {
            // Even turns drop a coin and odd turns a speed buff, so the two spots together receive
            // 40 of each.
            const auto pool = i % 2 == 0 ? NamePrefabPool::CoinIngame : NamePrefabPool::BuffSpeedItem;
            Spawn<ItemIngameControllerBase>(pool, spot).EffectMoveItem(spot.x, spot.y);
        }
    }
    game.Run(1);
    // All 40 buffs still lie there and no coin has been paid, which shows that the squad picked up
    // nothing and that the loop below really looks at the whole heap.
    EXPECT_EQ(Count<BuffPickup>(), 40);
    EXPECT_EQ(Level().coinCollect, 0);
    Scene::ForEach<ItemIngameControllerBase>([](const ItemIngameControllerBase& pickup) {
        // In reach means that a walker's footprint fits less than 0.1 away from where the pickup
        // came to rest.
        EXPECT_LT(Distance(pickup.Position(), Navigation::NearestFree(pickup.Position(), WalkerFootprint)),
                  0.1f);
    });
}

// The put lines bind the letters h and s to an item each, and Visit takes the column offset within
// the plan row, so 0 is the heal and 2 the shield. One coin after both visits means that the heal
// brought none.
TEST_F(PickupTest, ItemsGoIntoTheStockAndAShieldBringsACoin) {
    Start("put h item Heal\nput s item Shield\n", "h.s");
    const auto heals = game.Data().AmountItemIngame(ItemIngameType::Heal);
    const auto shields = game.Data().AmountItemIngame(ItemIngameType::Shield);
    Visit(0);
    Visit(2);
    EXPECT_EQ(game.Data().AmountItemIngame(ItemIngameType::Heal), heals + 1);
    EXPECT_EQ(game.Data().AmountItemIngame(ItemIngameType::Shield), shields + 1);
    EXPECT_EQ(Level().coinCollect, 1);
}

TEST_F(PickupTest, ABuffReachesMembersThatNeverTouchedIt) {
    StartInHall({CharacterNameType::Shotgun});
    CharacterZombieBase& other = game.Member(1);
    const float speed = other.moveSpeed;
    // Half the health is gone before the pickup, so passing nine tenths afterwards can only come
    // from healing: with a maximum of 100 it must climb from 50 to more than 90.
    other.Hit(other.MaxHealth() / 2);
    Spawn<BuffPickup>(NamePrefabPool::BuffHealthItem, game.Member().Position());
    Spawn<BuffPickup>(NamePrefabPool::BuffSpeedItem, game.Member().Position());
    game.Run(2.5f);
    EXPECT_GT(other.CurrentHealth(), other.MaxHealth() * 9 / 10);
    // The speed has to be still raised after 2.5 seconds, so this wait must stay shorter than the
    // speed buff.
    EXPECT_FLOAT_EQ(other.moveSpeed, speed + 0.15f);
}

TEST_F(PickupTest, AFreeSkinFliesToASquadThatComesNear) {
    Start("put s skin Pistol 2 free\n", "s");
    game.Run(1);
    EXPECT_FALSE(game.Data().CheckSkinUnlockByCharId(0, 2));
    // One column beside the skin is near enough; the squad does not have to step on it.
    Visit(-1);
    game.Run(1);
    EXPECT_TRUE(game.Data().CheckSkinUnlockByCharId(0, 2));
    // The skin is unlocked and worn in the level, but the saved choice for the character stays at
    // 0.
    EXPECT_EQ(game.Data().GetSkinByIdCharacter(0), 0);
    EXPECT_EQ(game.Member().skinID, 2);

    // Without the word free in the put line, even standing on the skin unlocks nothing.
    Start("put s skin Pistol 2\n", "s");
    Visit(0);
    EXPECT_FALSE(Level().isNewHaveSkinUnlock);
}

TEST_F(PropTest, DynamiteSetsOffItsNeighboursInAChainOnce) {
    Start("", "xxw");
    const auto boxes = All<BreakableBox>();
    ASSERT_EQ(boxes.size(), 3u);
    // The wooden box is damaged here and again by the chain, yet it may leave only one BuffPickup.
    All<WoodBoxBuffController>().front()->Hit(60);
    ZombieBase& zombie = SpawnSturdyZombie(At(Column - 1, Row));
    const auto health = zombie.CurrentHealth();

    DynamiteBoxController& first = *All<DynamiteBoxController>().front();
    first.Hit(1000);
    // The same box is struck again through the other way of taking damage. A second blast would
    // cost the zombie first.dame twice. No frame runs between these hits and the checks, so the
    // whole chain has to finish inside the calls.
    first.HitWithStay(1000);
    for (const BreakableBox* box : boxes) EXPECT_EQ(box->currentHealth, 0);
    EXPECT_EQ(zombie.CurrentHealth(), health - first.dame);
    EXPECT_EQ(Count<BuffPickup>(), 1);
}

TEST_F(PropTest, AChestGivesTenCoinsHoweverOftenItIsTouched) {
    Start("", "C");
    for (int touch = 0; touch < 3; ++touch) {
        Visit(0);
        Visit(-4);
    }
    game.Run(1);
    // Coins may still lie about or be collected already, so both are added up. With a CoinPerLevel
    // of 2 and four coins collected, that is 6 + 8 / 2 = 10.
    EXPECT_EQ(Count<CoinPickup>() + Level().coinCollect / PhaseManager::Instance().CoinPerLevel(), 10);
}

TEST_F(PropTest, ABombTargetNeedsABombAndClearsTheRubbleAfterFiveSeconds) {
    Start("", "B.X.R");
    // Asked afresh at each call, since the line across the column of the R opens only when the
    // rubble goes.
    const auto isBlocked = [] {
        return !Navigation::IsLineClear(At(Column + 3, Row), At(Column + 5, Row), WalkerFootprint);
    };
    // This first visit comes without a bomb. If it started the countdown, the six seconds below
    // would clear the rubble and the later isBlocked check would fail.
    Visit(2);
    game.Run(6);
    Visit(0);
    Visit(2);
    EXPECT_EQ(Level().boomCollect, 0);
    // The two runs add up to 5.1 seconds and so enclose the five-second mark from both sides.
    game.Run(4.5f);
    EXPECT_TRUE(isBlocked());
    game.Run(0.6f);
    EXPECT_FALSE(isBlocked());
}

TEST_F(PropTest, AnAdChestOpensOnlyForAWatchedAdAndMayBeTriedAgain) {
    Start("put k adchest Shield 3\n", "k");
    const auto shields = [this] { return game.Data().AmountItemIngame(ItemIngameType::Shield); };
    const auto before = shields();
    for (const bool watch : {false, true}) {
        // On the second pass this also proves that the ad closed early gave nothing.
        EXPECT_EQ(shields(), before);
        Visit(0);
        game.WaitFor("the ad", [this] { return game.Ads().showing.has_value(); });
        watch ? game.Ads().FinishRewarded() : game.Ads().Close();
        game.Run(2);
        // Walking away makes the next Visit a new touch, which is what offers the ad again.
        Visit(-3);
    }
    Visit(0);
    game.Run(2);
    EXPECT_FALSE(game.Ads().showing);
    EXPECT_EQ(shields(), before + 3);
    EXPECT_EQ(game.CountEvents("ingame_collect_item_ads"), 1);
}

TEST_F(PropTest, ASkinChestNeverHoldsASkinThatThePlayerOwns) {
    Start("put k skinchest\nput l skinchest\n", "k..l");
    game.Run(1.1f);
    // With 1 and 3 owned, 2 is the skin that the chest is expected to give. The unlocks come while
    // the level is already running, and ChangeSkin announces them to the chests.
    for (const int skin : {1, 3}) game.Data().UnlockSkinByIdCharacterNotSelected(0, skin);
    PostEvent(EventID::ChangeSkin, nullptr);
    Visit(0);
    EXPECT_EQ(game.Member().skinID, 2);

    game.Data().UnlockSkinByIdCharacterNotSelected(0, 2);
    PostEvent(EventID::ChangeSkin, nullptr);
    EXPECT_EQ(Count<ItemAdsIngameController>(), 1);
}

TEST_F(PropTest, ACoverStaysLiftedUntilTheLastMemberLeavesIt) {
    Start("", "~~~", {CharacterNameType::Shotgun});
    Visit(1);
    game.Run(0.5f);
    // A reference and not a copy, so the later checks read the alpha of that moment.
    const Color& cover = Scene::FindFirst<TriggerBlack>()->spriteRenderer->color;
    ASSERT_LT(cover.a, 0.05f);
    game.Member(1).SetPosition(At(Column + 9, Row));
    game.Run(0.4f);
    EXPECT_LT(cover.a, 0.05f);
    game.MoveSquad(At(Column + 9, Row));
    game.Run(0.4f);
    EXPECT_GT(cover.a, 0.1f);
}

TEST_F(PropTest, ASpinnerTurnsAboutEachAxisAtItsOwnSpeed) {
    Entity& spinner = Scene::Root().AddChild("Spinner");
    spinner.SetLocalScale(2);
    auto& turn = spinner.Add<rotate>();
    turn.XSpeed = 60;
    turn.YSpeed = 180;
    turn.ZSpeed = 30;
    game.Step();
    game.Step();
    // Two steps turn by 120, 360 and 60 degrees about X, Y and Z. Z shows as the rotation of 60.
    // The X and Y turns show as scale: the height is 2 * cos 120 = -1 and the width is 2 * cos 360
    // = 2.
    EXPECT_NEAR(spinner.LocalRotation(), 60, 1e-3);
    EXPECT_NEAR(spinner.LocalScale().x, 2, 1e-3);
    EXPECT_NEAR(spinner.LocalScale().y, -1, 1e-3);
}

}  // namespace
}  // namespace ragtag
