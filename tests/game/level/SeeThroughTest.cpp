#include "content/levels/LevelObjects.h"
#include "content/levels/WaypointObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/combat/squad/CharacterZombieBase.h"
#include "game/framework/PoolingManager.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/Joystick.h"
#include "game/level/missions/MissionInLevelController.h"
#include "game/level/parts/DarkModeControl.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "game/level/room/ZombieGuide.h"
#include "game/ui/common/ToastMgr.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

class SeeThroughTest : public GameTest {
protected:
    /// Two heroes in a hall taller than the view, so that there is floor under the display's top row too.
    /// With two, the camera stays with the first wherever the second goes. `lines` come before the plan, and
    /// `rowBelowTopRow` is the row just below the display's top row while the squad is at the start.
    void StartInTallHall(std::string_view lines = "", std::string_view rowBelowTopRow = Floor) {
        const auto floor = [](int rows) {
            std::string text;
            for (int row = 0; row < rows; ++row) text += Floor;
            return text;
        };
        const std::string plan = fmt::format(
            "{}theme lab\nwave\n  1 Normal 1\nplan\n################GG####\n#...................1#\n{}{}{}"
            "#...S................#\n{}#...................a#\n######################\n",
            lines, floor(2), rowBelowTopRow, floor(3), floor(7));
        game.StartLevel(2, {.squad = {CharacterNameType::Shotgun}, .plan = plan});
    }

    static constexpr std::string_view Floor = "#....................#\n";
};

const Entity& ControlNamed(std::string_view name) {
    return GameHarness::FindControl(name).value().control->GetEntity();
}

/// The second hero, with its middle there.
CharacterZombieBase& PutHero(Vec2 place) {
    CharacterZombieBase& hero = GameHarness::Member(1);
    hero.SetPosition(place - Vec2{0, 1});
    return hero;
}

ZombieBase& PutZombie(Vec2 feet) {
    ZombieBase& zombie = GameHarness::SpawnZombie(ZombieType::Normal, feet);
    zombie.SetZombieSpeed(0);
    return zombie;
}

/// Something in the room that may come to lie under the display.
struct Thing {
    const char* name;
    bool fades;
    /// Puts one at a control, which lies over that area of the room.
    Entity& (*put)(const Rect& control);
    /// Takes it away again.
    void (*remove)(Entity& thing) = [](Entity& thing) { thing.SetActive(false); };
};

Entity& PutPickup(NamePrefabPool pool, Vec2 place) { return Spawn<Component>(pool, place).GetEntity(); }

/// A mission that nobody has started yet, with its cell's middle there.
MissionInLevelController& PutMission(Vec2 cell, const MissionPlan& plan) {
    MissionInLevelController* mission = nullptr;
    PhaseManager::Instance().GetEntity().BuildChild("Spot", [&](Entity& spot) {
        spot.SetPosition(cell);
        mission = &BuildMission(spot, LevelType::Normal, plan);
    });
    return *mission;
}

/// The cage and the object stand on the floor of their cell, which lies this far above the control: nothing
/// of them is drawn under it.
constexpr float AboveControl = 2.5f;

Entity& PutMissionAbove(const Rect& control, const MissionPlan& plan) {
    return *PutMission({control.Centre().x, control.max.y + AboveControl}, plan).GetEntity().Parent();
}

const Thing Things[]{
    {"a zombie", true,
     [](const Rect& control) -> Entity& { return PutZombie(control.Centre()).GetEntity(); }},
    {"one of the squad", true,
     [](const Rect& control) -> Entity& { return PutHero(control.Centre()).GetEntity(); },
     [](Entity& hero) {
         hero.SetPosition(GameHarness::Member(0).Position() + Vec2{2.5f, 0});
     }},
    {"a dropped coin", false,
     [](const Rect& control) -> Entity& { return PutPickup(NamePrefabPool::CoinIngame, control.Centre()); }},
    {"a laid coin", false,
     [](const Rect& control) -> Entity& { return PutPickup(NamePrefabPool::BigCoin, control.Centre()); }},
    {"an item", false,
     [](const Rect& control) -> Entity& { return PutPickup(NamePrefabPool::HealIngame, control.Centre()); }},
    {"a buff", false,
     [](const Rect& control) -> Entity& {
         return PutPickup(NamePrefabPool::BuffSpeedItem, control.Centre());
     }},
    {"a cage above", false,
     [](const Rect& control) -> Entity& { return PutMissionAbove(control, {.isRescue = true}); }},
    {"an object to fix above", false,
     [](const Rect& control) -> Entity& { return PutMissionAbove(control, {}); }},
    {"an emptied cage", false,
     [](const Rect& control) -> Entity& {
         MissionInLevelController& mission = PutMission(control.Centre(), {.isRescue = true});
         mission.showPopupTaskCompleted = false;
         mission.CompleteMission();
         return *mission.GetEntity().Parent();
     }},
};

struct Control {
    const char* name;
    const RectTransform& area;
    const CanvasGroup& group;
};

/// Those in the corners of the view first, and the kill bar last.
std::vector<Control> Controls() {
    const RectTransform& stick = *GamePlayUI::Instance().floatingJoystick->background;
    const Entity& killBar = *GamePlayUI::Instance().zombieProgressObject;
    return {
        {"the trigger", RectOf(ControlNamed("Shoot")), *ControlNamed("Shoot").Get<CanvasGroup>()},
        {"an item", RectOf(ControlNamed("Item 1")), *ControlNamed("Item 1").Get<CanvasGroup>()},
        // Its ring fades through the place that it rests in.
        {"the stick", stick, *stick.GetEntity().Parent()->Get<CanvasGroup>()},
        {"the kill bar", RectOf(killBar), *killBar.Get<CanvasGroup>()},
    };
}

TEST_F(SeeThroughTest, AControlFadesWhileAZombieOrAHeroIsDrawnUnderItButNotForAPickupOrAMission) {
    StartInTallHall();
    const std::vector<Control> controls = Controls();
    for (const Thing& thing : Things) {
        for (const Control& under : controls) {
            SCOPED_TRACE(testing::Message() << thing.name << " at " << under.name);
            const Rect screen = under.area.ScreenBounds();
            Entity& there = thing.put({LayoutToWorld(screen.min), LayoutToWorld(screen.max)});
            game.Run(0.5f);
            ASSERT_TRUE(there.IsActiveInHierarchy());
            for (const Control& each : controls) {
                const bool faded = thing.fades && &each == &under;
                EXPECT_FLOAT_EQ(each.group.alpha, faded ? SeeThrough::FadedAlpha : 1) << each.name;
            }

            thing.remove(there);
            game.Run(0.5f);
            EXPECT_FLOAT_EQ(under.group.alpha, 1);
        }
    }
}

TEST_F(SeeThroughTest, AHeroOrAZombieWhoFallsUnderAControlLetsItComeBack) {
    StartInTallHall();
    const Entity& trigger = ControlNamed("Shoot");
    const float& alpha = trigger.Get<CanvasGroup>()->alpha;
    const Vec2 under = LayoutToWorld(RectOf(trigger).ScreenBounds().Centre());
    struct Body {
        const char* name;
        Entity& (*put)(Vec2 place);
        void (*fall)(Entity& body);
    };
    const Body bodies[]{
        {"a hero", [](Vec2 place) -> Entity& { return PutHero(place).GetEntity(); },
         [](Entity& hero) { hero.Get<CharacterZombieBase>()->Dead(); }},
        {"a zombie", [](Vec2 place) -> Entity& { return PutZombie(place).GetEntity(); },
         [](Entity& zombie) {
             ZombieBase& body = *zombie.Get<ZombieBase>();
             body.Hit(body.GetZombieMaxHeath());
         }},
    };
    for (const Body& body : bodies) {
        SCOPED_TRACE(body.name);
        Entity& there = body.put(under);
        // Long enough for a zombie to climb out, which shots can only hit once it is out.
        game.Run(1.5f);
        ASSERT_FLOAT_EQ(alpha, SeeThrough::FadedAlpha);

        body.fall(there);
        game.Run(0.5f);
        ASSERT_TRUE(there.IsActiveInHierarchy());
        EXPECT_FLOAT_EQ(alpha, 1);
    }
}

TEST_F(SeeThroughTest, AZombieThatTheDarkHidesLeavesTheControlsSolidUntilTheLightsComeOn) {
    StartInTallHall("type Dark\nmission LampMedRoom\n", "#.........M..........#\n");
    // The light is on the squad, which stands in the middle of the view here.
    game.MoveSquad(At(10, 8));
    game.Run(2);
    ASSERT_TRUE(DarkModeControl::Instance().IsInDark());
    // Those in the corners of the view, where the dark is deepest. The middle of the kill bar lies at the
    // edge of the light, where a zombie can still be made out.
    std::vector<Control> controls = Controls();
    controls.pop_back();
    for (const Control& control : controls) PutZombie(LayoutToWorld(control.area.ScreenBounds().Centre()));
    game.Run(0.5f);
    for (const Control& control : controls) EXPECT_FLOAT_EQ(control.group.alpha, 1) << control.name;

    DarkModeControl::Instance().CloseDark(0);
    game.Run(1.5f);
    for (const Control& control : controls)
        EXPECT_FLOAT_EQ(control.group.alpha, SeeThrough::FadedAlpha) << control.name;
}

TEST_F(SeeThroughTest, AwayFromAFightAMessageStaysSolidOverTheRoom) {
    game.OpenHome(5);
    ToastMgr::Show("Video Ads are unavailable at the moment");
    game.Run(0.1f);
    const ToastMgr& toast = ToastMgr::Instance();
    const Vec2 under = LayoutToWorld(RectOf(*toast.panel).ScreenBounds().Centre());
    GameHarness::SpawnZombie(ZombieType::Normal, under).SetZombieSpeed(0);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(toast.GetEntity().Get<CanvasGroup>()->alpha, 1);
}

TEST_F(SeeThroughTest, APointerFadesWhileAZombieIsUnderIt) {
    StartInHall();
    Scene::ForEach<Waypoint>([](Waypoint& each) { each.GetEntity().SetActive(false); });
    const Rect view = Camera::Main()->ViewRect();
    Entity& goal = PhaseManager::Instance().GetEntity().AddChild("Goal", {view.max.x + 10, view.Centre().y});
    const Waypoint& pointer = *AddWaypoint(goal, WaypointKind::Teammate).Get<Waypoint>();
    pointer.GetEntity().SetActive(true);
    game.Step();
    ASSERT_TRUE(pointer.badge->IsActiveSelf());
    const auto alpha = [&] { return pointer.badge->Get<SpriteRenderer>()->color.a; };
    EXPECT_FLOAT_EQ(alpha(), 1);

    ZombieBase& zombie = GameHarness::SpawnZombie(ZombieType::Normal, pointer.badge->Position());
    zombie.SetZombieSpeed(0);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(alpha(), SeeThrough::FadedAlpha);
    EXPECT_FLOAT_EQ(pointer.arrow->Get<SpriteRenderer>()->color.a, SeeThrough::FadedAlpha);

    zombie.GetEntity().SetActive(false);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(SeeThroughTest, TheArrowOverTheNextWaveKeepsOutOfTheDisplaysTopRowAndThePointerShowsTheWayInstead) {
    StartInTallHall("", "#...1111111..........#\n");
    game.Run(0.5f);
    const ZombieGuide& guide = *Scene::FindFirst<ZombieGuide>();
    const Waypoint* pointer = nullptr;
    Scene::ForEach<Waypoint>([&](const Waypoint& each) {
        if (each.kind == WaypointKind::Zombies) pointer = &each;
    });
    const Rect bar = RectOf(*GamePlayUI::Instance().zombieProgressObject).ScreenBounds();
    // Where the arrow and its mark stand, whether they are shown or not.
    const auto onScreen = [](const Entity& piece) {
        const Rect bounds = piece.Get<SpriteRenderer>()->Bounds();
        return Rect{WorldToLayout(bounds.min), WorldToLayout(bounds.max)};
    };
    ASSERT_TRUE(onScreen(*guide.arrow).Overlaps(bar) || onScreen(*guide.arrow->Find("Mark")).Overlaps(bar));
    EXPECT_FALSE(guide.arrow->IsActiveSelf());
    ASSERT_TRUE(pointer->badge->IsActiveSelf());
    const Vec2 badge = WorldToLayout(pointer->badge->Position());
    EXPECT_FALSE(Rect::Around(badge, Vec2{2, 2} * Waypoint::Radius).Overlaps(bar));

    // Seen from the top of the hall the wave's place lies in the open, and the arrow marks it again.
    game.MoveSquad(At(7, 2));
    game.Run(0.5f);
    EXPECT_TRUE(guide.arrow->IsActiveSelf());
    EXPECT_FALSE(pointer->badge->IsActiveSelf());
}

}  // namespace
}  // namespace ragtag
