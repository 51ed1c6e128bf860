/*
 * Loads rigs and holds them against what they must contain: sprites that can be found, and
 * animations, bones and skins by name. The first test takes its demands from the rigs themselves,
 * the other two from tables written here. Rigs are mostly found by listing the assets, so a new
 * one under a known prefix is checked without a change, while a new hero needs a row of its own.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Rig.h"
#include "game/combat/presentation/CharacterSkinPath.h"
#include "game/combat/presentation/CharacterState.h"

namespace ragtag {
namespace {

/// Every sprite that the rig can come to show in that skin.
std::vector<int> SpritesShown(const Rig& rig, const Rig::Skin& skin) {
    std::vector<int> sprites;
    for (const auto& slot : rig.slots) sprites.push_back(slot.sprite);
    // A swap takes the place of the slot's own sprite, which this skin then need not have. It must
    // come before the timelines are added: up to here the list has one entry per slot, in the
    // order of the slots.
    for (const auto& swap : skin.swaps) sprites[swap.slot] = swap.sprite;
    for (const auto& animation : rig.animations) {
        for (const auto& timeline : animation.timelines) {
            if (timeline.property != Rig::Property::Sprite) continue;
            // In a sprite timeline the first value of a key is the index of a sprite, stored as a
            // number to convert. These are added to the list, as they can show in any skin.
            for (const auto& key : timeline.keys) sprites.push_back(static_cast<int>(key.value[0]));
        }
    }
    // An empty slot, or a key that empties one, has no path to look up.
    std::erase(sprites, Rig::NoSprite);
    return sprites;
}

TEST(RigAssetsTest, EveryRigParsesAndFindsItsSpritesInEverySkin) {
    const auto names = ListAssets("rigs", ".rig");
    // An empty list would let the loops pass without checking a rig.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Rig& rig = GetRig(name);
        for (const Rig::Skin& skin : rig.skins) {
            for (const int sprite : SpritesShown(rig, skin)) {
                // A skin without art of its own draws from the folder of the rig.
                const std::string path = rig.SpritePath(sprite, skin.art.empty() ? rig.art : skin.art);
                EXPECT_TRUE(FindSprite(path)) << name << " in " << skin.name << " lacks " << path;
            }
        }
    }
}

TEST(RigAssetsTest, EveryHeroHasWhatTheGameAsksOfIt) {
    // `key` names the rig under "heroes/", and `corpsePrefix` begins the names of the hero's skins
    // in "heroes/dead". The two can differ, as "twopistol" and "2gun_" do.
    struct Hero {
        std::string key;
        std::string corpsePrefix;
        // Whether the `Shoot` animation must carry events. The flamethrower and the witch must
        // have none.
        bool firesShots = true;
    };
    const Hero heroes[] = {
        {"pistol", "pistol_"},     {"ak47", "ak47_"},       {"twopistol", "2gun_"},
        {"archer", "archer_"},     {"bazooka", "bazooka_"}, {"gatling", "gatling_"},
        {"shotgun", "shotgun_"},   {"shuriken", "ninja_"},  {"flamethrower", "flame_", false},
        {"witch", "witch_", false}};
    using namespace CharacterState;
    std::vector animations{Idle,   Idle2, Idle3, Idle4,      IdleLeg,     RunLeg,       RunBackLeg,
                           RunGun, Shoot, Wait,  EscapeCage, "transform", "zombie_idle"};
    animations.insert(animations.end(), Dances.begin(), Dances.end());

    const SoundLibrary sounds;
    // The loop must go by reference, because the index is worked out from the address: "pistol"
    // gives 0 and "witch" gives 9. A copy would not lie in the array.
    for (const Hero& hero : heroes) {
        const auto& [key, corpsePrefix, firesShots] = hero;
        SCOPED_TRACE(key);
        // The heroes are listed in the order of their ids, and the hero screen gives each a voice by id.
        EXPECT_TRUE(sounds.All().contains("CharIdleShow" + std::to_string(&hero - heroes)));
        const Rig& rig = GetRig("heroes/" + key);
        // This asserts because the next check follows the pointer found for `Shoot`, which is in
        // the list. A missing animation ends the test before that.
        for (const char* animation : animations) ASSERT_TRUE(rig.FindAnimation(animation)) << animation;
        // The comparison works both ways: a shooter without events fails, and so does a
        // flamethrower with some.
        EXPECT_EQ(!rig.FindAnimation(Shoot)->events.empty(), firesShots);
        EXPECT_GE(IndexByName(rig.bones, "muzzle"), 0);
        for (int id = 0; id < 4; ++id) {
            const std::string& sheet =
                rig.skins.at(IndexByName(rig.skins, CharacterSkinPath::SkinName(id))).art;
            EXPECT_TRUE(FindSprite(sheet + "/icon"));
            const auto& corpses = GetRig("heroes/dead").skins;
            const std::string corpse =
                CharacterSkinPath::CharacterDeadPath + corpsePrefix + std::to_string(id);
            // The corpse must be drawn from the same sheet as the living hero in that skin. For
            // "pistol" and id 2 the corpse's name ends in "pistol_2".
            EXPECT_EQ(corpses.at(IndexByName(corpses, corpse)).art, sheet);
        }
    }
}

// Playing an animation that a rig lacks does nothing, so no other test would notice.
TEST(RigAssetsTest, EnemiesAndPropsHaveTheAnimationsAndSkinsThatTheGameAsksFor) {
    using Names = std::vector<std::string>;
    // One row applies to each rig whose name begins with the prefix. Leaving out `skins` demands
    // none.
    struct Demand {
        std::string rigsStartingWith;
        Names animations;
        Names skins{};
    };
    const Names tiers{"Z0", "Z1", "Z2", "Z3", "Z4"};
    // Rows add up. A rig that begins with "zombies/dog" needs spawn, idle, run and die from the
    // first row, then both attacks and the five tiers from its own.
    const Demand demands[] = {
        {"zombies/", {"spawn", "idle", "run", "die"}},
        {"zombies/normal", {"attack", "attack2"}, tiers},
        {"zombies/dog", {"attack", "attack2"}, tiers},
        {"zombies/item", {"attack", "attack2"}, tiers},
        {"zombies/poison", {"attack", "attack2"}, tiers},
        {"zombies/coin", {"attack", "attack2"}},
        {"zombies/boom", {"attack"}, tiers},
        {"zombies/tank", {"attack"}, tiers},
        {"zombies/speed", {"attack1"}, tiers},
        {"zombies/jump", {"attack1", "jump_up", "jump_down"}, tiers},
        {"bosses/", {"spawn", "idle", "run", "attack", "attack2", "die"}},
        {"bosses/boss12", {"wing"}},
        {"heroes/witch", {"idle2_fake"}},
        {"heroes/bot", {"idle", "wait", "escape"}, {"B0"}},
        {"heroes/dead", {"die_red"}},
        {"missions/", {"animation", "idle"}},
        {"props/ad_chest",
         {"idle", "opened"},
         {"skin_random", "hp", "shockware", "shield", "rocket", "attack_boost", "speed_boost"}},
        {"props/airdrop", {"idle", "broken", "idle2"}},
        {"props/cage", {"idle", "destroyed"}},
        {"props/chest", {"idle", "open"}},
        {"props/drone", {"idle"}},
        {"props/gate", {"idle", "idle2", "win"}},
        {"props/hole", {"idle", "spawn"}},
        {"props/lock_on", {"target"}},
        {"props/plane", {"idle", "fly"}},
        {"props/shield", {"spawn", "idle"}},
        {"props/teleport", {"1"}},
        {"props/turret", {"form1", "form2", "shoot"}, {"normal", "slow", "flame"}},
        {"ui/gift_box", {"open", "close"}, {"mint", "violet", "sky"}},
        {"ui/play_glow", {"fx"}},
    };

    for (const auto& [start, animations, skins] : demands) {
        auto names = ListAssets("rigs", ".rig");
        // The list is fetched anew for each row, as this strikes out whatever the row does not
        // cover.
        std::erase_if(names, [&](const std::string& name) { return !name.starts_with(start); });
        // A prefix that fits no rig, through a typing error or a renamed file, would otherwise
        // demand nothing.
        EXPECT_FALSE(names.empty()) << start;
        for (const std::string& name : names) {
            const Rig& rig = GetRig(name);
            for (const auto& animation : animations)
                EXPECT_TRUE(rig.FindAnimation(animation)) << name << " lacks " << animation;
            for (const auto& skin : skins)
                EXPECT_GE(IndexByName(rig.skins, skin), 0) << name << " lacks " << skin;
        }
    }
}

}  // namespace
}  // namespace ragtag
