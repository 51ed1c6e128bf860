#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "game/combat/enemies/ZombieBase.h"
#include "game/config/GameConfiguration.h"
#include "game/level/room/GateCompletedController.h"
#include "support/GameTest.h"

namespace ragtag {
namespace {

/// The strip past the top wall that may show under the display's top row, in world units.
constexpr float TopStrip = 2;
constexpr float Tolerance = 0.05f;

/// Inside the room on each axis where the room is the larger, and on its middle where it is not.
void ExpectViewKeepsToTheRoom(const Rect& room, const Rect& view) {
    const Vec2 size = view.Size();
    if (room.Size().x <= size.x) {
        EXPECT_NEAR(view.Centre().x, room.Centre().x, Tolerance);
    } else {
        EXPECT_GE(view.min.x, room.min.x - Tolerance);
        EXPECT_LE(view.max.x, room.max.x + Tolerance);
    }
    if (room.Size().y <= size.y) {
        EXPECT_NEAR(view.Centre().y, room.Centre().y, Tolerance);
    } else {
        EXPECT_GE(view.min.y, room.min.y - Tolerance);
        EXPECT_LE(view.max.y, room.max.y + TopStrip + Tolerance);
    }
}

/// The floor cells furthest towards each corner of the plan.
std::vector<Cell> FarCorners(const LevelPlan& plan) {
    std::vector<Cell> floor;
    for (const Cell cell : plan.Cells()) {
        if (!plan.IsWall(cell)) floor.push_back(cell);
    }
    std::vector<Cell> corners;
    for (const Cell toward : {Cell{-1, -1}, Cell{1, -1}, Cell{-1, 1}, Cell{1, 1}}) {
        corners.push_back(std::ranges::max(
            floor, {}, [&](Cell cell) { return cell.column * toward.column + cell.row * toward.row; }));
    }
    return corners;
}

class CameraViewTest : public testing::TestWithParam<Viewport> {};

TEST_P(CameraViewTest, InEveryLevelTheViewKeepsToTheRoomWhereverTheSquadGoes) {
    GameHarness game({.size = GetParam()});
    for (int number = 1; number <= GameConfiguration::TotalLevel; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const LevelPlan plan = LoadLevelPlan(number);
        game.StartLevel(number);
        const Camera& camera = *Camera::Main();
        // A portrait window sees more of the room's height, never less of its width.
        EXPECT_GE(camera.ViewSize().x, 2 * GameConfiguration::OriginalOrthorSizeCamera * 4 / 3 - Tolerance);
        EXPECT_GE(camera.ViewSize().y, 2 * GameConfiguration::OriginalOrthorSizeCamera - Tolerance);
        ExpectViewKeepsToTheRoom(plan.Bounds(), camera.ViewRect());
        for (const Cell corner : FarCorners(plan)) {
            game.MoveSquad(LevelPlan::Centre(corner));
            game.Run(1);
            ExpectViewKeepsToTheRoom(plan.Bounds(), camera.ViewRect());
        }
    }
}

TEST_P(CameraViewTest, TheGatesCountShowsWholeOrNotAtAllWhereverTheSquadGoes) {
    GameHarness game({.size = GetParam()});
    // The gate stands near the right wall, where a narrow view cuts it.
    constexpr int Level = 19;
    game.StartLevel(Level);
    const LevelPlan plan = LoadLevelPlan(Level);
    auto& gate = *Scene::FindFirst<GateCompletedController>();
    int seen = 0;
    for (const Cell cell : plan.Cells()) {
        if (plan.IsWall(cell)) continue;
        game.MoveSquad(LevelPlan::Centre(cell));
        Scene::ForEach<ZombieBase>([](ZombieBase& zombie) { zombie.GetEntity().SetActive(false); });
        gate.SetInfoMissionText("Zombies 31/39");
        game.Run(1);
        const Rect view = Camera::Main()->ViewRect();
        const Rect label = gate.infoMissionText->Bounds();
        if (!gate.infoMissionText->IsEnabled()) continue;
        ++seen;
        EXPECT_TRUE(view.Contains(label.min) && view.Contains(label.max))
            << "cut, with the squad at " << cell.column << ", " << cell.row;
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, CameraViewTest,
                         testing::Values(Viewport{1280, 720}, Viewport{1024, 768}, Viewport{2560, 1080},
                                         Viewport{800, 1280}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace ragtag
