/// The gallery's rooms: the bench's, each theme as a player sees it, an open gate, and each level whole.
#include "content/levels/LevelPlan.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldRenderers.h"
#include "game/config/GameConfiguration.h"
#include "game/level/flow/PhaseManager.h"
#include "game/level/room/GateCompletedController.h"
#include "playtest/Arena.h"
#include "playtest/bench/BusiestScene.h"
#include "playtest/gallery/Album.h"

namespace ragtag {
namespace {

constexpr float PixelsPerUnit = 18;
constexpr int FightFrames = 780;

// The area comes from the level's plan and not from the camera, which gives only the background
// colour.
void SaveWholeLevel(const HarnessSettings& settings, int number, const std::string& path) {
    GameHarness game(settings);
    game.StartLevel(number);
    DrawList list;
    DrawWorldArea(list, LoadLevelPlan(number).Bounds(), PixelsPerUnit, Camera::Main()->background);
    SaveScreenshot(list, path);
}

}  // namespace

void DrawWorldArea(DrawList& list, const Rect& area, float pixelsPerUnit, Color background) {
    // The size in pixels is cut to whole numbers: 10.55 units at 18 pixels each make 189.9, so
    // 189.
    const Vec2 pixels = area.Size() * pixelsPerUnit;
    list.Begin(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    list.background = background;
    list.SetView(area);
    // The list stays open. The caller may go on drawing in world units, as the pages of effects do
    // with their labels, and has to save it.
    AppLocal<WorldRenderers>().Draw(list);
}

void AddLevels(Album& album) {
    for (const bool isDark : {false, true}) {
        album.AddScene(isDark ? "bench/dark" : "bench/busiest", [isDark](GameHarness& game) {
            BusiestScene scene(game, isDark);
            for (int frame = 0; frame < FightFrames; ++frame) {
                // Called ahead of every step, so the scene is kept up for the whole fight and not
                // just set up once.
                scene.KeepUp();
                game.Step();
            }
        });
    }
    for (const std::string_view theme : RoomThemes) {
        album.AddScene(fmt::format("themes/{}", theme), [theme](GameHarness& game) {
            game.StartLevel(2, {.plan = Arena(theme)});
            game.Run(2);
        });
    }
    album.AddScene("themes/open-gate", [](GameHarness& game) {
        game.StartLevel(2, {.plan = Arena("security")});
        game.MoveSquad(LevelPlan::Centre({9, 3}));
        // Opened by a direct call, without clearing any waves, and given a second before the shot.
        PhaseManager::Instance().gateCompletedController->SetOpenGate(true);
        game.Run(1);
    });
    for (int number = 1; number <= GameConfiguration::TotalLevel; ++number) {
        // The number is padded, so that level 7 is "levels/007" and the files sort in order of
        // play. The painter may capture the loop's variable by reference because it runs within
        // this turn, and a level that the filter leaves out is never started.
        album.Add(fmt::format("levels/{:03}", number),
                  [&](const std::string& path) { SaveWholeLevel(album.Settings(), number, path); });
    }
}

}  // namespace ragtag
