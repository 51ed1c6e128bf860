#include "harness/LevelPicture.h"

#include "content/levels/LevelPlan.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldRenderers.h"
#include "harness/GameHarness.h"

namespace ragtag {

void SaveLevelPicture(GameHarness& game, int number, const std::string& path, int pixelsPerCell) {
    const LevelPlan plan = LoadLevelPlan(number);
    game.StartLevel(number);

    DrawList list;
    list.Begin(plan.Columns() * pixelsPerCell, plan.Rows() * pixelsPerCell);
    list.SetView(plan.Bounds());
    AppLocal<WorldRenderers>().Draw(list);
    SaveScreenshot(list, path);
}

}  // namespace ragtag
