#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/level/parts/SeeThrough.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

class SeeThroughTest : public GameTest {};

TEST_F(SeeThroughTest, AControlFadesWhileAZombieIsUnderItAndComesBackWhenItIsGone) {
    StartInHall();
    const auto alpha = [](std::string_view name) {
        return GameHarness::FindControl(name).value().control->GetEntity().Get<CanvasGroup>()->alpha;
    };
    const Rect trigger = RectOf(*game.FindControl("Shoot").value().control).ScreenBounds();
    ZombieBase& zombie = game.SpawnZombie(ZombieType::Normal, LayoutToWorld(trigger.Centre()));
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(alpha("Shoot"), SeeThrough::FadedAlpha);
    EXPECT_FLOAT_EQ(alpha("Settings"), 1);

    zombie.GetEntity().SetActive(false);
    game.Run(0.5f);
    EXPECT_FLOAT_EQ(alpha("Shoot"), 1);
}

}  // namespace
}  // namespace ragtag
