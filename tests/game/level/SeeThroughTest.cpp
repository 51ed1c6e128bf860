#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/level/hud/GamePlayUI.h"
#include "game/level/hud/Joystick.h"
#include "game/level/parts/SeeThrough.h"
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

}  // namespace
}  // namespace ragtag
