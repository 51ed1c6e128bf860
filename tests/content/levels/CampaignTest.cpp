/*
 * Loads the plans of the whole campaign and checks what no level can show alone: that floors
 * differ, that types and themes change, and that each kind of content turns up. Most tests gather
 * values from all plans into sets and compare the sizes at the end. `Footprint` and `SquadReaches`
 * do the geometry. The last suite starts the levels in the running game and compares it with their
 * plans.
 */
#include <fmt/core.h>

#include <set>

#include "game/combat/squad/CharacterZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/level/flow/PhaseManager.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

using testing::Each;
using testing::Ge;
using testing::Pair;
using testing::SizeIs;

/// Loading a level validates it.
std::vector<LevelPlan> Campaign() {
    // Levels count from 1, so `plans[0]` is level 1.
    std::vector<LevelPlan> plans;
    for (int number = 1; number <= GameConfiguration::TotalLevel; ++number)
        plans.push_back(LoadLevelPlan(number));
    return plans;
}

/// The bare floor of a plan, the same however it is furnished, padded or mirrored.
std::set<std::pair<int, int>> Footprint(const LevelPlan& plan) {
    // Two plans that mirror each other yield the same four sets, only in another order. Taking the
    // least of the four therefore gives both the same result. Quarter turns are not among them and
    // count as different floors.
    std::vector<std::set<std::pair<int, int>>> mirrors;
    for (const Cell flip : {Cell{1, 1}, Cell{-1, 1}, Cell{1, -1}, Cell{-1, -1}}) {
        std::set<std::pair<int, int>> floor;
        for (const Cell cell : plan.Cells()) {
            if (!plan.IsWall(cell)) floor.emplace(cell.column * flip.column, cell.row * flip.row);
        }
        // The first cell of the ordered set has the least column and, within it, the least row. It
        // serves as the anchor, so rows can become negative: (2, 5) and (3, 4) turn into (0, 0)
        // and (1, -1). The floor must have at least one cell.
        const auto [left, top] = *floor.begin();
        auto& moved = mirrors.emplace_back();
        for (const auto& [column, row] : floor) moved.emplace(column - left, row - top);
    }
    return std::ranges::min(mirrors);
}

/// Whether a squad, which needs a way two cells wide, can come from the start to the cell.
bool SquadReaches(const LevelPlan& plan, Cell goal) {
    // A flood fill over positions of a two by two block. Each position is named by the block's
    // cell with the least column and row.
    std::set<std::pair<int, int>> seen;
    for (std::vector<Cell> open = plan.CellsOf(Glyph::Start); !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        const std::array block{cell, cell.Moved(1, 0), cell.Moved(0, 1), cell.Moved(1, 1)};
        // One part that is blocked rules out the whole block. Glyphs not named here, such as
        // boxes, count as passable.
        const bool blocked = std::ranges::any_of(block, [&](Cell part) {
            const char glyph = plan.At(part);
            return plan.IsWall(part) || glyph == Glyph::Prop || glyph == Glyph::Rubble ||
                   glyph == Glyph::Mission;
        });
        // Positions already seen are not extended again, which is what brings the search to an
        // end.
        if (blocked || !seen.emplace(cell.column, cell.row).second) continue;
        // The squad need only cover the goal with any of the four cells. A goal that is itself
        // blocked is never reached.
        if (std::ranges::count(block, goal) > 0) return true;
        open.insert(open.end(), {cell.Moved(1, 0), cell.Moved(-1, 0), cell.Moved(0, 1), cell.Moved(0, -1)});
    }
    return false;
}

TEST(CampaignTest, NoFloorPlanIsACopyOrAMirrorOfAnother) {
    std::map<std::set<std::pair<int, int>>, std::string> seen;
    for (const LevelPlan& plan : Campaign()) {
        // `emplace` keeps the entry that was there, so `first` names the earlier plan with the
        // same floor.
        const auto [first, isNew] = seen.emplace(Footprint(plan), plan.file);
        EXPECT_TRUE(isNew) << plan.file << " repeats " << first->second;
    }
}

TEST(CampaignTest, TheWayToEveryGoalIsWideEnoughForASquad) {
    for (const LevelPlan& plan : Campaign()) {
        // The goal is the cell one row further on, since the block may not cover a mission's own
        // glyph. A gate of several cells is checked at each of them.
        for (const char glyph : {Glyph::Gate, Glyph::Mission}) {
            for (const Cell cell : plan.CellsOf(glyph))
                EXPECT_TRUE(SquadReaches(plan, cell.Moved(0, 1))) << plan.file << ": " << glyph;
        }
    }
}

TEST(CampaignTest, TypesAndThemesAreMixed) {
    const auto plans = Campaign();
    std::map<LevelType, int> types;
    std::set<std::string> themes;
    for (size_t index = 0; index < plans.size(); ++index) {
        const LevelPlan& plan = plans[index];
        ++types[plan.type];
        themes.insert(plan.theme);
        if (index == 0) continue;
        // Neighbours may share the type or the theme, but not both.
        EXPECT_TRUE(plan.type != plans[index - 1].type || plan.theme != plans[index - 1].theme) << plan.file;
    }
    // Only types that were met have an entry, so a full map means that none is missing.
    EXPECT_THAT(types, SizeIs(EnumValues<LevelType>.size()));
    EXPECT_THAT(types, Each(Pair(testing::_, Ge(8))));
    EXPECT_THAT(themes, SizeIs(RoomThemes.size()));
}

TEST(CampaignTest, EveryZombieBossAndMissionObjectIsMet) {
    // Bosses stand in `plan.boss` and not in the waves, so their type is put in beforehand to let
    // the sizes match.
    std::set<ZombieType> zombies{ZombieType::Boss};
    std::set<BossType> bosses;
    std::set<MissionIngameName> objects;
    for (const LevelPlan& plan : Campaign()) {
        for (const WaveInfo& wave : plan.waves) {
            for (const ZombieInfo& entry : wave.listZombieInfo) zombies.insert(entry.zombieType);
        }
        if (plan.boss) bosses.insert(plan.boss->bossType);
        // A rescue is about a captive, so its `object` does not count as met.
        if (plan.mission && !plan.mission->isRescue) objects.insert(plan.mission->object);
    }
    EXPECT_THAT(zombies, SizeIs(EnumValues<ZombieType>.size()));
    EXPECT_THAT(bosses, SizeIs(EnumValues<BossType>.size()));
    EXPECT_THAT(objects, SizeIs(EnumValues<MissionIngameName>.size()));
}

TEST(CampaignTest, RescuesIntroduceTheHeroesInTheOrderOfTheRoster) {
    using enum CharacterNameType;
    std::vector<CharacterNameType> met;
    for (const LevelPlan& plan : Campaign()) {
        // Only the first rescue of a hero is noted: Shotgun, Archer, Shotgun would give Shotgun,
        // Archer. The type is tested first because `mission` is followed only for a rescue.
        if (plan.type == LevelType::Rescue && std::ranges::count(met, plan.mission->captive) == 0)
            met.push_back(plan.mission->captive);
    }
    EXPECT_THAT(met, testing::ElementsAre(Shotgun, Archer, Ak47, Shuriken, TwoPistol, Flamethrower, Gatling,
                                          Bazoka, Witch));
}

TEST(CampaignTest, EverythingThatALayoutMayHoldIsMet) {
    using Kind = PlacedThing::Kind;
    std::set<char> glyphs;
    std::set<Kind> kinds;
    std::set<TypeTurret> turrets;
    std::set<ItemResourceType> chests;
    std::set<ItemIngameType> items;
    int skinTutorials = 0;
    for (const LevelPlan& plan : Campaign()) {
        // Takes in each character of the rows, walls and letters included, which is why the check
        // below asks for a superset.
        for (const std::string& row : plan.rows) glyphs.insert(row.begin(), row.end());
        for (const auto& [letter, thing] : plan.things) {
            kinds.insert(thing.kind);
            // A field is read only when the kind fits, so that a value left in it on some other
            // thing is not counted.
            if (thing.kind == Kind::Turret) turrets.insert(thing.turretType);
            if (thing.kind == Kind::AdChest) chests.insert(thing.chestItem);
            if (thing.kind == Kind::ItemPickup) items.insert(thing.pickupItem);
            // The tutorial on the home screen dresses the first hero.
            skinTutorials += thing.isTutorial && thing.isFreeSkin && thing.heroId == 0;
        }
    }
    EXPECT_THAT(glyphs, testing::IsSupersetOf({Glyph::WoodBox, Glyph::DynamiteBox, Glyph::Chest, Glyph::Bomb,
                                               Glyph::Hidden, Glyph::Airdrop, Glyph::BigCoin}));
    EXPECT_THAT(kinds, SizeIs(6));
    EXPECT_THAT(turrets, SizeIs(3));
    EXPECT_THAT(chests, SizeIs(6));
    EXPECT_THAT(items, SizeIs(6));
    EXPECT_EQ(skinTutorials, 1);
}

/// Ten levels to a case, so that they can run side by side.
class CampaignStartTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignStartTest, EachLevelIsBuiltAndStarts) {
    for (int number = GetParam(); number < GetParam() + 10; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const LevelPlan plan = LoadLevelPlan(number);
        // The levels of a case start one after another in the same game, so each but the first
        // also has to replace a level that was running.
        game.StartLevel(number);
        game.Run(0.2f);
        EXPECT_EQ(PhaseManager::Instance().levelType, plan.type);
        // The member must stand on the floor of the plan once the level has run a little.
        EXPECT_FALSE(plan.IsWall(LevelPlan::CellAt(game.Member().Position())));
    }
}

// The end of the range is left out: a total of 30 gives cases from 1, 11 and 21. The total must be
// a multiple of ten, as a case always plays ten levels.
INSTANTIATE_TEST_SUITE_P(From, CampaignStartTest, testing::Range(1, GameConfiguration::TotalLevel, 10),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ragtag
