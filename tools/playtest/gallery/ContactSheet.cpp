/*
 * Poses each rig as an entity under the scene's root when it is added, and keeps a pointer to its
 * model with the strikes and the label. Saving goes over the rows twice: once to find the size of
 * the picture, and once to place and draw the models from the top row down. The scene owns the
 * models, so it has to last until the save.
 */
#include "playtest/gallery/ContactSheet.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonModel.h"

namespace ragtag {
namespace {

constexpr float Margin = 10;
constexpr float LabelPixels = 14;
constexpr Color Paper = Color::Hex(0x5b7196);
constexpr Color Ground = Color::Hex(0x4d6083);
constexpr Color StrikeColor = Color::Hex(0xff2040, 0.35f);

}  // namespace

void ContactSheet::Add(const std::string& rig, const std::string& skin, std::string_view animation,
                       float time, std::string label) {
    Entity& entity = Scene::Root().AddChild(rig);
    auto& model = entity.Add<SkeletonModel>(rig, skin);
    // Cancels the scale to world units, so that the model is measured and drawn in art units like
    // the hitbox areas.
    model.zoom = 1 / WorldUnitsPerArtUnit;
    const auto& hitboxes = model.CurrentRig().hitboxes;
    // Bound before playing, because the active state of these children is what tells below which
    // hitboxes strike.
    for (const auto& hitbox : hitboxes) model.BindHitbox(hitbox.name, entity.AddChild(hitbox.name));
    model.Play(animation);
    // A second, tiny step, since a step strikes with every hitbox that it passes.
    model.Advance(time);
    model.Advance(1e-4f);

    Cell cell{&model, {}, std::move(label)};
    for (const auto& hitbox : hitboxes) {
        if (entity.Find(hitbox.name)->IsActiveSelf()) cell.strikes.push_back(hitbox.area);
    }
    rows.back().push_back(std::move(cell));
}

// One box serves the whole row, so that all its feet stand on one line.
Rect ContactSheet::CellBounds(const Row& row) {
    Rect bounds;
    const auto include = [&](const Rect& area) { bounds = bounds.Including(area.min).Including(area.max); };
    for (const Cell& cell : row) {
        include(cell.model->PoseBounds());
        std::ranges::for_each(cell.strikes, include);
    }
    return bounds.Expanded(Margin);
}

void ContactSheet::Save(const std::string& path, float scale) const {
    // 21 pixels at any scale, which is 30 art units at a scale of 0.7.
    const float labelHeight = 1.5f * LabelPixels / scale;
    // Starts at one pixel each way, so that a sheet without rows still has a size.
    Vec2 size{1 / scale, 1 / scale};
    for (const Row& row : rows) {
        const Vec2 cell = CellBounds(row).Size();
        size = {std::max(size.x, cell.x * static_cast<float>(row.size())), size.y + cell.y + labelHeight};
    }

    DrawList list;
    list.Begin(static_cast<int>(size.x * scale), static_cast<int>(size.y * scale));
    list.background = Paper;
    list.SetView({{0, -size.y}, {size.x, 0}});
    float top = 0;
    for (const Row& row : rows) {
        const Rect bounds = CellBounds(row);
        // A row narrower than the widest spreads its cells over the full width.
        const float pitch = size.x / static_cast<float>(row.size());
        // Y points up and the rows go down from 0. With bounds from -10 to 110 the first row's
        // feet are at -110, and with a label of 30 the next row begins at -150.
        Vec2 feet{pitch / 2 - bounds.Centre().x, top - bounds.max.y};
        top -= bounds.Size().y + labelHeight;
        list.FillRect({}, {{0, top}, {size.x, feet.y}}, Ground);
        for (const Cell& cell : row) {
            cell.model->SetPosition(feet);
            cell.model->Draw(list);
            for (const Rect& strike : cell.strikes) list.FillRect(Affine::From(feet), strike, StrikeColor);
            list.DrawText(LayoutText(cell.label, {.size = LabelPixels / scale}),
                          Affine::From({feet.x + bounds.Centre().x, top + labelHeight / 2}));
            feet.x += pitch;
        }
    }
    SaveScreenshot(list, path);
}

}  // namespace ragtag
