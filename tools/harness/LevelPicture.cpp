/*
 * Both entry points load a plan only for its measures, let the world renderers draw the scene as
 * it stands into a draw list of that size, and save the list as a PNG. The frame thus comes from
 * the plan and the content from the running game, so both must be of the same level. Marks and
 * caption are drawn after the world, to lie over it.
 */
#include "harness/LevelPicture.h"

#include "content/levels/LevelPlan.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WorldRenderers.h"
#include "game/savegame/GameData.h"
#include "harness/GameHarness.h"

namespace ragtag {
namespace {

constexpr float CaptionSize = 0.9f;

void BeginPlan(DrawList& list, const LevelPlan& plan, int pixelsPerCell) {
    list.Begin(plan.Columns() * pixelsPerCell, plan.Rows() * pixelsPerCell);
    list.SetView(plan.Bounds());
    AppLocal<WorldRenderers>().Draw(list);
}

// A zero-length segment has no direction to normalize, so it takes the x axis: at width 0.15,
// `side` and `cap` are each 0.075 long, which makes a 0.15 by 0.15 square.
void DrawSegment(DrawList& list, Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = to - from;
    const Vec2 side =
        (along.LengthSquared() > 0 ? along.Normalized() : Vec2{1, 0}).Perpendicular() * width / 2;
    // A dot is a square as wide as the line.
    const Vec2 cap = along.LengthSquared() > 0 ? Vec2{} : Vec2{width / 2, 0};
    list.DrawQuad(nullptr, {},
                  {{{from + side - cap, {}, color},
                    {to + side + cap, {}, color},
                    {to - side + cap, {}, color},
                    {from - side - cap, {}, color}}});
}

// The loop starts at the second point, so one point needs its own call, and no points draw
// nothing.
void DrawMark(DrawList& list, const PictureMark& mark) {
    if (mark.points.size() == 1) DrawSegment(list, mark.points[0], mark.points[0], mark.color, mark.width);
    for (size_t i = 1; i < mark.points.size(); ++i)
        DrawSegment(list, mark.points[i - 1], mark.points[i], mark.color, mark.width);
}

}  // namespace

void SaveLevelPicture(GameHarness& game, int number, const std::string& path, int pixelsPerCell) {
    const LevelPlan plan = LoadLevelPlan(number);
    game.StartLevel(number);

    DrawList list;
    BeginPlan(list, plan, pixelsPerCell);
    SaveScreenshot(list, path);
}

void SaveLevelPicture(const std::string& path, const std::vector<PictureMark>& marks,
                      const std::string& caption, int pixelsPerCell) {
    // The saved level counts from 0, plans from 1.
    const LevelPlan plan = LoadLevelPlan(GameData::I()->CurrentLevel() + 1);
    DrawList list;
    BeginPlan(list, plan, pixelsPerCell);
    for (const PictureMark& mark : marks) DrawMark(list, mark);

    const Rect view = plan.Bounds();
    const TextLayout text = LayoutText(
        caption, {.size = CaptionSize, .wrapWidth = view.Size().x - CaptionSize, .align = TextAlign::Left});
    const Vec2 topLeft{view.min.x + CaptionSize / 2, view.max.y - CaptionSize / 2};
    // The text is placed by its middle, hence half its size to the right and down from the corner.
    list.DrawText(text, Affine::From(topLeft + Vec2{text.size.x / 2, -text.size.y / 2}));
    SaveScreenshot(list, path);
}

}  // namespace ragtag
