#include "content/levels/WaypointObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/Joystick.h"
#include "game/level/parts/SeeThrough.h"
#include "game/level/parts/Waypoint.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

class SeeThroughTest : public GameTest {};

TEST_F(SeeThroughTest, AControlFadesWhileAZombieIsUnderItAndComesBackWhenItIsGone) {
    StartInHall();
    const auto control = [](std::string_view name) -> const Entity& {
        return GameHarness::FindControl(name).value().control->GetEntity();
    };
    const RectTransform& stick = *GamePlayUI::Instance().floatingJoystick->background;
    struct Case {
        const char* name;
        const RectTransform& area;
        const CanvasGroup& group;
    };
    const Case cases[]{
        {"the trigger", RectOf(control("Shoot")), *control("Shoot").Get<CanvasGroup>()},
        {"an item", RectOf(control("Item 2")), *control("Item 2").Get<CanvasGroup>()},
        // Its ring fades through the place that it rests in.
        {"the stick", stick, *stick.GetEntity().Parent()->Get<CanvasGroup>()},
    };
    for (const Case& under : cases) {
        SCOPED_TRACE(under.name);
        ZombieBase& zombie =
            GameHarness::SpawnZombie(ZombieType::Normal, LayoutToWorld(under.area.ScreenBounds().Centre()));
        zombie.SetZombieSpeed(0);
        game.Run(0.5f);
        for (const Case& each : cases)
            EXPECT_FLOAT_EQ(each.group.alpha, &each == &under ? SeeThrough::FadedAlpha : 1) << each.name;

        zombie.GetEntity().SetActive(false);
        game.Run(0.5f);
        EXPECT_FLOAT_EQ(under.group.alpha, 1);
    }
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

}  // namespace
}  // namespace ragtag
