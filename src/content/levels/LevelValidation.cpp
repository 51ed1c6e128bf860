/// Refuses a level that could not be played to its end.
#include <fmt/core.h>

#include "content/levels/LevelPlan.h"
#include "engine/core/Assets.h"

namespace ragtag {
namespace {

constexpr std::array<Cell, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Checks one plan, and throws at the first rule that does not hold.
class Validation {
public:
    explicit Validation(const LevelPlan& plan) : plan(plan) {}

    // The order matters. `CheckReach` looks at the cell below each gate and mission object, and it
    // is `CheckGoal` and `CheckGate` that make sure such a cell lies inside the plan.
    void Run() const {
        Require(!plan.theme.empty(), 0, "the level needs a \"theme\" line");
        Require(!plan.rows.empty(), plan.lines.plan, "the level needs a plan");
        CheckClosed();
        CheckGoal();
        CheckGate();
        CheckWaves();
        CheckThings();
        CheckStarts();
    }

private:
    /// Names the line when there is one to name.
    void Require(bool holds, int line, std::string_view reason) const {
        if (!holds) throw AssetError(plan.file, line, reason);
    }
    void Require(bool holds, Cell cell, std::string_view reason) const {
        if (holds) return;
        throw AssetError(plan.file, plan.lines.plan + 1 + cell.row,
                         fmt::format("'{}' in column {} {}", plan.At(cell), cell.column + 1, reason));
    }
    size_t Count(char glyph) const { return plan.CellsOf(glyph).size(); }

    /// Boxes count as open floor, since they can be shot away.
    bool IsSolid(Cell cell) const {
        const char glyph = plan.At(cell);
        // Gates are solid too, through `IsWall`. Holes, trigger areas and pickups are not.
        return plan.IsWall(cell) || glyph == Glyph::Prop || glyph == Glyph::Mission || glyph == Glyph::Rubble;
    }

    // Looks at the four sides and not at the diagonals, so walls that meet only at their corners
    // are closed enough. Cells at the edge of the plan are caught as well, since `At` gives
    // `Outside` beyond it.
    void CheckClosed() const {
        for (const Cell cell : plan.Cells()) {
            if (plan.IsWall(cell)) continue;
            for (const Cell side : Sides) {
                Require(plan.At(cell.Moved(side.column, side.row)) != Glyph::Outside, cell,
                        "is open to the outside");
            }
        }
    }

    void CheckGoal() const {
        using enum LevelType;
        const auto& lines = plan.lines;
        // Comparing the two truths covers both mistakes at once. A boss in another kind of level
        // is blamed on the boss line, and a boss level without one on the type line.
        Require(plan.boss.has_value() == (plan.type == Boss), plan.boss ? lines.boss : lines.type,
                "a boss level, and no other, has a \"boss\" line");
        const bool fixes = plan.mission && !plan.mission->isRescue;
        const bool rescues = plan.mission && plan.mission->isRescue;
        Require(fixes == (plan.type == Dark || plan.type == Mission), fixes ? lines.mission : lines.type,
                "a dark or mission level, and no other, has a \"mission\" line");
        Require(rescues == (plan.type == Rescue), rescues ? lines.mission : lines.type,
                "a rescue level, and no other, has a \"rescue\" line");

        const auto objects = plan.CellsOf(Glyph::Mission);
        const size_t wanted = plan.mission ? 1 : 0;
        Require(!objects.empty() || wanted == 0, lines.mission, "the mission needs an 'M' in the plan");
        // The test guards the index, because the arguments of `Require` are evaluated even when
        // the rule holds. `objects[wanted]` is the first surplus one: the second 'M' when there is
        // a mission, the first when there is none.
        if (objects.size() > wanted)
            Require(false, objects[wanted],
                    wanted ? "is one mission object too many" : "belongs to no mission");
        for (const Cell cell : objects)
            Require(!IsSolid(cell.Moved(0, 1)), cell, "needs free floor below it");
    }

    // The gates come in reading order, so a proper pair is the first with the second directly to
    // its right. A lone 'G' is blamed itself, "G.G" is blamed on its second and "GGG" on its
    // third.
    void CheckGate() const {
        const auto gate = plan.CellsOf(Glyph::Gate);
        for (size_t index = 0; index < gate.size(); ++index) {
            Require(plan.type != LevelType::Bonus, gate[index], "stands in a bonus level, which has no gate");
            const bool fits = index == 0 ? gate.size() > 1 : index == 1 && gate[0].Moved(1, 0) == gate[1];
            Require(fits, gate[index], "is not part of one gate, written \"GG\"");
            Require(!IsSolid(gate[index].Moved(0, 1)), gate[index], "needs free floor below it");
        }
        Require(!gate.empty() || plan.type == LevelType::Bonus, plan.lines.plan,
                "the plan needs one gate, written \"GG\"");
    }

    void CheckWaves() const {
        Require(!plan.waves.empty(), 0, "the level needs a wave");
        // Goes through all the waves there could be, not just those of the file, so that a '5' in
        // a level of three waves is found too.
        for (int wave = 0; wave < Glyph::MaxWaves; ++wave) {
            const bool exists = wave < std::ssize(plan.waves);
            const int line = exists ? plan.lines.waves[wave] : 0;
            // The first wave has '1' and 'a', the second '2' and 'b', and so on. Each needs at
            // least one of both.
            for (const char glyph : {Glyph::WaveArea(wave), Glyph::Hole(wave)}) {
                Require(!exists || Count(glyph) > 0, line,
                        fmt::format("wave {} needs a '{}' in the plan", wave + 1, glyph));
                for (const Cell cell : plan.CellsOf(glyph)) Require(exists, cell, "belongs to no wave");
            }
            Require(!exists || !plan.waves[wave].listZombieInfo.empty(), line,
                    fmt::format("wave {} has no zombies", wave + 1));
        }
    }

    void CheckThings() const {
        for (const auto& [letter, thing] : plan.things)
            Require(Count(letter) > 0, plan.lines.things.at(letter),
                    fmt::format("the plan has no '{}'", letter));

        const size_t bombs = Count(Glyph::Bomb);
        // Two cases pass: none of the three glyphs at all, or one bomb, one target and at least
        // one piece of rubble.
        if (bombs <= 1 && bombs == Count(Glyph::BombTarget) && (bombs > 0) == (Count(Glyph::Rubble) > 0))
            return;
        // A mixture that gets here has at least one of the glyphs, so this throws at the first one
        // found, bombs before targets before rubble.
        for (const char glyph : {Glyph::Bomb, Glyph::BombTarget, Glyph::Rubble}) {
            for (const Cell cell : plan.CellsOf(glyph))
                Require(false, cell, "goes with exactly one bomb 'B', one target 'X' and some rubble 'R'");
        }
    }

    void CheckStarts() const {
        Require(Count(Glyph::Start) > 0, plan.lines.plan, "the plan needs a start 'S'");
        for (const Cell start : plan.CellsOf(Glyph::Start)) {
            // Two cells to either side and one above and below. Coins, boxes and trigger areas are
            // refused here as well, since only floor and other starts count as bare.
            for (int row = -1; row <= 1; ++row) {
                for (int column = -2; column <= 2; ++column) {
                    const char glyph = plan.At(start.Moved(column, row));
                    Require(glyph == Glyph::Floor || glyph == Glyph::Accent || glyph == Glyph::Start, start,
                            "needs 5 by 3 cells of bare floor for the squad");
                }
            }
            CheckReach(start);
        }
    }

    /// The level must be winnable without the bomb: rubble only hides a shortcut or a treasure.
    void CheckReach(Cell start) const {
        // Both are taken from the same start, so each start has to reach everything by itself.
        const auto atOnce = Flood(start, false);
        const auto afterBlast = Flood(start, true);
        for (const Cell cell : plan.Cells()) {
            const char glyph = plan.At(cell);
            // Gates and mission objects are solid and never flooded themselves, so the cell below
            // stands in for them.
            const bool fromBelow = glyph == Glyph::Gate || glyph == Glyph::Mission;
            if (IsSolid(cell) && !fromBelow) continue;
            // These may lie behind rubble, but must be reachable once it is gone. The rest, such
            // as trigger areas, holes, the bomb and its target, must be reachable from the outset.
            // Bare floor that is sealed off even after the blast is refused.
            const bool optional = std::string_view(".,~oOwxC").find(glyph) != std::string_view::npos ||
                                  plan.things.contains(glyph);
            Require((optional ? afterBlast : atOnce)[Index(cell.Moved(0, fromBelow ? 1 : 0))], cell,
                    "cannot be reached from the start");
        }
    }

    // Spreads over the four sides with a list of open cells. A cell can be listed several times,
    // and `reached` drops the repeats and ends the search.
    std::vector<bool> Flood(Cell start, bool throughRubble) const {
        std::vector<bool> reached(Index({0, plan.Rows()}));
        for (std::vector<Cell> open{start}; !open.empty();) {
            const Cell cell = open.back();
            open.pop_back();
            const bool cleared = throughRubble && plan.At(cell) == Glyph::Rubble;
            // `IsSolid` has to come first. Cells beyond the plan are solid, so they are skipped
            // before `Index` could be used on them.
            if ((IsSolid(cell) && !cleared) || reached[Index(cell)]) continue;
            reached[Index(cell)] = true;
            for (const Cell side : Sides) open.push_back(cell.Moved(side.column, side.row));
        }
        return reached;
    }
    // Row by row: with 10 columns, column 3 of row 2 is 23. Only meant for cells inside the plan,
    // apart from the one just past the last row that gives `Flood` its size.
    size_t Index(Cell cell) const { return cell.row * plan.Columns() + cell.column; }

    // A reference, so the plan must outlive the object, which `ValidateLevel` ensures by using it
    // within a single call.
    const LevelPlan& plan;
};

}  // namespace

void ValidateLevel(const LevelPlan& plan) { Validation(plan).Run(); }

}  // namespace ragtag
