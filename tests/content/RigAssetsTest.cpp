#include <gmock/gmock.h>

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
    for (const auto& swap : skin.swaps) sprites[swap.slot] = swap.sprite;
    for (const auto& animation : rig.animations) {
        for (const auto& timeline : animation.timelines) {
            if (timeline.property != Rig::Property::Sprite) continue;
            for (const auto& key : timeline.keys) sprites.push_back(static_cast<int>(key.value[0]));
        }
    }
    std::erase(sprites, Rig::NoSprite);
    return sprites;
}

TEST(RigAssetsTest, EveryRigParsesAndFindsItsSpritesInEverySkin) {
    const auto names = ListAssets("rigs", ".rig");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Rig& rig = GetRig(name);
        for (const Rig::Skin& skin : rig.skins) {
            for (const int sprite : SpritesShown(rig, skin)) {
                const std::string path = rig.SpritePath(sprite, skin.art.empty() ? rig.art : skin.art);
                EXPECT_TRUE(FindSprite(path)) << name << " in " << skin.name << " lacks " << path;
            }
        }
    }
}

TEST(RigAssetsTest, EveryHeroHasWhatTheGameAsksOfIt) {
    struct Hero {
        std::string key;
        std::string corpsePrefix;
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

    for (const auto& [key, corpsePrefix, firesShots] : heroes) {
        SCOPED_TRACE(key);
        const Rig& rig = GetRig("heroes/" + key);
        for (const char* animation : animations) ASSERT_TRUE(rig.FindAnimation(animation)) << animation;
        EXPECT_EQ(!rig.FindAnimation(Shoot)->events.empty(), firesShots);
        EXPECT_GE(IndexByName(rig.bones, "muzzle"), 0);
        for (int id = 0; id < 4; ++id) {
            const std::string& sheet =
                rig.skins.at(IndexByName(rig.skins, CharacterSkinPath::SkinName(id))).art;
            EXPECT_TRUE(FindSprite(sheet + "/icon"));
            const auto& corpses = GetRig("heroes/dead").skins;
            const std::string corpse =
                CharacterSkinPath::CharacterDeadPath + corpsePrefix + std::to_string(id);
            EXPECT_EQ(corpses.at(IndexByName(corpses, corpse)).art, sheet);
        }
    }
}

}  // namespace
}  // namespace ragtag
