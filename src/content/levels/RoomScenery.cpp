#include "content/levels/RoomScenery.h"

#include "content/services/Services.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayer.h"
#include "engine/scene/Entity.h"
#include "game/framework/Layers.h"

namespace ragtag {
namespace {

constexpr float CellSize = LevelPlan::CellSize;
constexpr Vec2 ToTopLeft{-CellSize / 2, CellSize / 2};
/// A walker's capsule reaches up to its chest. Walls give way by this much at the foot of a face, so that
/// feet come up to it.
constexpr float FaceRecess = 0.9f;
/// Wall beyond the plan, for a view that is larger than the room.
constexpr Cell Surround{8, 4};
constexpr float DecalChance = 0.07f;
constexpr int DecalCount = 6;
/// In world units. A taller prop would hide whoever walks behind it, so it only stands against a wall.
constexpr float TallestFreeProp = 2.3f;
/// In cells: a trail of coins that crosses a wave area, say.
constexpr int LongestCoveredRunner = 5;

class Scenery {
public:
    Scenery(Entity& root, const LevelPlan& plan)
        : root(root), plan(plan), tiles(root.Add<TileLayer>()), looks(SeedOf(plan)) {}

    void Build() {
        for (int row = -Surround.row; row < plan.Rows() + Surround.row; ++row) {
            for (int column = -Surround.column; column < plan.Columns() + Surround.column; ++column) {
                const Cell cell{column, row};
                plan.IsWall(cell) ? DrawWall(cell) : DrawFloor(cell);
            }
        }
        AddProps();
        AddWallColliders();
        HangInSceneAd();
    }

private:
    /// A room looks the same at every visit.
    static std::uint64_t SeedOf(const LevelPlan& plan) {
        std::uint64_t seed = 0;
        for (const char letter : plan.file) seed = seed * 131 + static_cast<unsigned char>(letter);
        return seed;
    }
    std::string Art(std::string_view part) const { return fmt::format("rooms/{}/{}", plan.theme, part); }
    void AddTile(std::string_view part, Cell cell) {
        tiles.Add(GetSprite(Art(part)), LevelPlan::Centre(cell) + ToTopLeft);
    }
    bool IsFace(Cell cell) const { return plan.IsWall(cell) && !plan.IsWall(cell.Moved(0, 1)); }

    /// A runner goes on beneath whatever is marked on it.
    bool IsAccent(Cell cell) const {
        const auto isMarked = [&](Cell at) {
            return !plan.IsWall(at) && plan.At(at) != Glyph::Floor && plan.At(at) != Glyph::Accent;
        };
        const auto leadsToAccent = [&](int columns, int rows) {
            Cell at = cell;
            for (int steps = 0; steps < LongestCoveredRunner && isMarked(at); ++steps)
                at = at.Moved(columns, rows);
            return plan.At(at) == Glyph::Accent;
        };
        return (leadsToAccent(-1, 0) && leadsToAccent(1, 0)) || (leadsToAccent(0, -1) && leadsToAccent(0, 1));
    }

    void DrawFloor(Cell cell) {
        const char glyph = plan.At(cell);
        const int worn = std::max(0, looks.Range(-7, 4));
        AddTile(IsAccent(cell) ? "floor_accent" : fmt::format("floor{}", worn), cell);
        if (glyph == Glyph::Floor && looks.Value() < DecalChance) {
            tiles.Add(GetSprite(Art(fmt::format("decal{}", looks.Range(0, DecalCount)))),
                      LevelPlan::Centre(cell));
        }
        if (plan.IsWall(cell.Moved(0, -1))) AddTile("wall_shade", cell);
    }

    void DrawWall(Cell cell) {
        const bool isFace = IsFace(cell);
        const int detail = plan.At(cell) == Glyph::Gate ? 0 : std::max(0, looks.Range(-4, 3));
        AddTile(isFace ? fmt::format("wall_face{}", detail) : "wall_top", cell);

        // The rim runs round the top of the wall: along its open sides, and above each face.
        const auto isOpen = [&](Cell side) { return !plan.IsWall(side) || (!isFace && IsFace(side)); };
        if (isOpen(cell.Moved(0, -1))) AddRim(cell, 0);
        if (isOpen(cell.Moved(-1, 0))) AddRim(cell, 90);
        if (!isFace && isOpen(cell.Moved(0, 1))) AddRim(cell, 180);
        if (isOpen(cell.Moved(1, 0))) AddRim(cell, 270);
    }

    void AddRim(Cell cell, float turn) {
        Entity& rim = root.AddChild("Rim", Affine::From(LevelPlan::Centre(cell), turn).Point(ToTopLeft));
        rim.SetLocalRotation(turn);
        rim.Add<SpriteRenderer>(Art("wall_rim"), SortingLayer::Floor, 1);
    }

    void AddProps() {
        std::map<std::pair<int, int>, int> placed;
        int turn = looks.Range(0, PropsPerTheme);
        for (const Cell cell : plan.CellsOf(Glyph::Prop)) {
            // Neighbours match, like a row of lockers.
            auto neighbour = placed.find({cell.column - 1, cell.row});
            if (neighbour == placed.end()) neighbour = placed.find({cell.column, cell.row - 1});
            const int prop = neighbour != placed.end() ? neighbour->second : ChooseProp(cell, turn);
            placed[{cell.column, cell.row}] = prop;
            AddObstacle(root, cell, PropArt(prop));
        }
    }

    /// Takes the theme's props in turn, so that a room shows many of them.
    int ChooseProp(Cell cell, int& turn) const {
        const bool standsFree = !plan.IsWall(cell.Moved(0, -1)) || plan.At(cell.Moved(0, 1)) == Glyph::Prop;
        if (standsFree && plan.furniture) return *plan.furniture;
        for (int tries = 0; tries < PropsPerTheme; ++tries) {
            turn = (turn + 3) % PropsPerTheme;
            const float height = GetSprite(PropArt(turn)).bounds.max.y * WorldUnitsPerArtUnit;
            if (!standsFree || height <= TallestFreeProp) break;
        }
        return turn;
    }
    std::string PropArt(int prop) const { return Art(fmt::format("prop{}", prop)); }

    /// On the stretch of bare wall nearest to the start, where it is seen.
    void HangInSceneAd() {
        const auto isBare = [&](Cell cell) {
            return plan.At(cell) == Glyph::Wall && IsFace(cell) && plan.At(cell.Moved(0, 1)) != Glyph::Prop;
        };
        std::vector<Vec2> places;
        for (const Cell cell : plan.Cells()) {
            if (isBare(cell) && isBare(cell.Moved(1, 0)))
                places.push_back(LevelPlan::Centre(cell) + Vec2{CellSize / 2, 0});
        }
        if (places.empty()) return;
        const Vec2 start = LevelPlan::Centre(plan.CellsOf(Glyph::Start).front());
        const auto distance = [start](Vec2 place) { return (place - start).Length(); };
        BuildInSceneAd(root.AddChild("In-scene ad", std::ranges::min(places, {}, distance)));
    }

    /// Few large boxes, so that nobody catches on a seam: each column's runs of wall, joined sideways.
    void AddWallColliders() {
        std::vector<Rect> boxes;
        for (int column = -1; column <= plan.Columns(); ++column) {
            for (int row = -1; row <= plan.Rows(); ++row) {
                if (!plan.IsWall({column, row})) continue;
                const Vec2 topLeft = LevelPlan::Centre({column, row}) + ToTopLeft;
                while (row < plan.Rows() && plan.IsWall({column, row + 1})) ++row;
                const float bottom = LevelPlan::Centre({column, row}).y - CellSize / 2 +
                                     (IsFace({column, row}) ? FaceRecess : 0);
                const Rect run{{topLeft.x, bottom}, {topLeft.x + CellSize, topLeft.y}};
                const auto beside = std::ranges::find_if(
                    boxes, [&](const Rect& box) { return box.max == topLeft && box.min.y == bottom; });
                (beside == boxes.end() ? boxes.emplace_back(run) : *beside).max = run.max;
            }
        }
        Entity& walls = root.AddChild("Walls");
        walls.layer = Layers::Wall;
        walls.tag = Tags::Wall;
        for (const Rect& box : boxes) walls.Add<BoxCollider>(box.Size(), box.Centre());
    }

    Entity& root;
    const LevelPlan& plan;
    TileLayer& tiles;
    RandomStream looks;
};

}  // namespace

void BuildRoomScenery(Entity& root, const LevelPlan& plan) { Scenery(root, plan).Build(); }

Entity& AddObstacle(Entity& root, Cell cell, std::string_view sprite) {
    Entity& obstacle = root.AddChild("Obstacle", LevelPlan::Centre(cell) - Vec2{0, 0.7f});
    obstacle.layer = Layers::Item;
    obstacle.Add<SpriteRenderer>(sprite);
    // Set back like the foot of a wall, and tall enough that no walker squeezes between it and the next cell.
    obstacle.Add<BoxCollider>(Vec2{1.8f, 0.9f}, Vec2{0, 1.15f});
    return obstacle;
}

}  // namespace ragtag
