/// The layouts of the two screens that are only there to be looked at: the bosses and the rooms.
#include "content/screens/home/HomeScreen.h"
#include "content/screens/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "game/config/GameTables.h"
#include "game/meta/home/DecorPopup.h"

namespace ragtag {
namespace {

// `theme` is the folder of the art under "rooms/", `name` is both caption and entity name, and
// `resident` is the rig that stands in the room.
struct Room {
    const char* theme;
    const char* name;
    const char* resident;
};

// A new theme needs wall_face0 to 2, floor0 to 3, wall_shade, decal0 and prop0 to 2, since AddRoom
// asks for all of them by name.
constexpr Room Rooms[] = {{"kitchen", "Kitchen", "zombies/normal"},
                          {"bathroom", "Bathroom", "zombies/poison"},
                          {"medical", "Sick Bay", "zombies/speed"},
                          {"lab", "Laboratory", "zombies/boom"},
                          {"security", "Guard Room", "zombies/dog"}};

// A room's corner, in the units of its art.
constexpr float Tile = 200;
constexpr int TilesAcross = 3;
constexpr int TilesDown = 5;
// Shrinks 3 * 200 by 5 * 200 units to 312 by 520, a little more than the window of 276 by 514, so
// no gap shows at the edges.
constexpr float RoomScale = 0.52f;

/// With its own origin at the position, as it would stand in a level.
void AddScenery(const Box& scene, const Room& room, std::string_view part, Vec2 position) {
    // A picture is placed by its centre, so the centre's offset from the sprite's origin is added.
    // A sprite with its centre 50 above its origin, placed at y = -350, gets its centre at -300.
    const std::string name = fmt::format("rooms/{}/{}", room.theme, part);
    scene.Picture(name, position + GetSprite(name).bounds.Centre());
}

void AddTiles(const Box& scene, const Room& room) {
    for (int row = 0; row < TilesDown; ++row) {
        for (int column = 0; column < TilesAcross; ++column) {
            // Dividing by 2.0f keeps the half tile that centres the block. Column 0, row 0 gives
            // (-1.5, 2.5) * 200 = (-300, 500); the last tile gives (100, -300) and reaches on to
            // (300, -500).
            const Vec2 corner = Vec2{static_cast<float>(column) - TilesAcross / 2.0f,
                                     TilesDown / 2.0f - static_cast<float>(row)} *
                                Tile;
            // Row 0 is the wall, with its own picture for each column. On the floor the sum makes
            // neighbours differ: row 1 uses 1, 2, 3 and row 2 uses 2, 3, 0.
            AddScenery(
                scene, room,
                row == 0 ? fmt::format("wall_face{}", column) : fmt::format("floor{}", (row + column) % 4),
                corner);
            // Laid on the first row of floor, after that cell's floor tile, so that it darkens the
            // tile instead of lying under it.
            if (row == 1) AddScenery(scene, room, "wall_shade", corner);
        }
    }
}

void AddRoom(const Box& row, const Room& room) {
    const auto card = row.Card(Tone::Blue, {}, {312, 630}).Named(room.name);
    const auto frame = card.Surface("rounded", {0, 38}, {292, 530}).Tinted(Palette::Ink);
    const Panel window = frame.Fill("Window", Insets::All(8));
    // Cuts off what the scaled scene has beyond the window, including parts of props near its
    // edges.
    window.Add<RectMask>();
    const Panel scene = window.Group("Scene").Scaled(RoomScale);
    AddTiles(scene, room);
    AddScenery(scene, room, "decal0", {110, -350});
    AddScenery(scene, room, "prop0", {-140, 150});
    AddScenery(scene, room, "prop1", {140, 150});
    AddScenery(scene, room, "prop2", {-160, -440});

    // Shared by the shadow and the resident so that they stay together; the shadow is added first
    // and lies underneath.
    constexpr Vec2 feet{40, -220};
    scene.Picture("props/common/shadow", feet);
    auto& resident = scene.Group("Resident", feet).Scaled(1.25f).Add<SkeletonGraphic>(room.resident, "Z0");
    resident.Play("idle", {.loop = true});
    card.Label(room.name, TextStyle::Body, {0, -262}, 280);
}

}  // namespace

void BuildDecorPopup(Entity& root) {
    auto& screen = root.Add<DecorPopup>();
    const Panel panel = PopupFrame(screen, "ROOMS", LargestPopup);
    const Panel row = panel.Row({0, -12}, 324);
    for (const Room& room : Rooms) AddRoom(row, room);
    panel.CloseButton().OnClick(screen, &DecorPopup::CloseClick);
}

// The plain menu class is enough because the cards have no click handlers and closing is the sole
// action.
void BuildBossListPopup(Entity& root) {
    auto& screen = root.Add<BaseUIMenu>();
    const Panel panel = PopupFrame(screen, "BOSSES", LargestPopup);
    const Panel grid = panel.Grid({0, -14}, 6, {270, 322});
    // Cards follow the order of the table, six to a row. The grid doesn't scroll, so a longer
    // table needs more height inside a popup of fixed size.
    for (const BossInfoConfig& boss : GameTables::Get().bosses.listBossInfo) {
        const auto card = grid.Card(Tone::Purple, {}, {258, 310}).Named(boss.nameBoss);
        const auto well = card.Inset({0, 30}, {232, 224});
        well.Glow({}, 230, Palette::Red.WithAlpha(0.6f));
        well.Picture(boss.bossIcon, {}, {200, 196});
        // Ids are shown one higher: id 0 gets the tag 1.
        card.Tag(std::to_string(boss.id + 1), {-92, 124}, 64);
        card.Label(boss.nameBoss, TextStyle::Small, {0, -110}, 230);
    }
    panel.CloseButton().OnClick(screen, &BaseUIMenu::Close);
}

}  // namespace ragtag
