/// What a level file says: its type and theme, its floor plan and what stands on it, and its waves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/combat/allies/TypeTurret.h"
#include "game/level/missions/MissionTypes.h"
#include "game/level/room/WaveInfo.h"

namespace ragtag {

/// The characters of a floor plan. Digits mark a wave's trigger area, and 'a' onwards its spawn holes.
namespace Glyph {
inline constexpr char Wall = '#';
inline constexpr char Outside = ' ';
inline constexpr char Gate = 'G';
inline constexpr char Floor = '.';
inline constexpr char Accent = ',';
inline constexpr char Hidden = '~';
inline constexpr char Start = 'S';
inline constexpr char Prop = 'P';
inline constexpr char Mission = 'M';
inline constexpr char Teammate = 'T';
inline constexpr char Airdrop = 'A';
inline constexpr char SmallCoin = 'o';
inline constexpr char BigCoin = 'O';
inline constexpr char WoodBox = 'w';
inline constexpr char DynamiteBox = 'x';
inline constexpr char Chest = 'C';
inline constexpr char Bomb = 'B';
inline constexpr char BombTarget = 'X';
inline constexpr char Rubble = 'R';

inline constexpr int MaxWaves = 6;
constexpr char WaveArea(int wave) { return static_cast<char>('1' + wave); }
constexpr char Hole(int wave) { return static_cast<char>('a' + wave); }
}  // namespace Glyph

/// Counted from the top left of the plan.
struct Cell {
    int column = 0;
    int row = 0;

    Cell Moved(int columns, int rows) const { return {column + columns, row + rows}; }
    bool operator==(const Cell&) const = default;
};

/// A thing with settings, which a `put` line ties to a letter of the plan.
struct PlacedThing {
    enum class Kind { Turret, Drone, AdChest, SkinChest, ItemPickup, SkinPickup };

    Kind kind = Kind::Drone;
    TypeTurret turretType = TypeTurret::Normal;
    ItemResourceType chestItem = ItemResourceType::Heal;
    int amount = 1;
    ItemIngameType pickupItem = ItemIngameType::Heal;
    int heroId = 0;
    int skinId = 0;
    bool isFreeSkin = false;
    bool isTutorial = false;
};

/// The level's type tells the mission's kind: a dark level's puts the lights back on.
struct MissionPlan {
    bool isRescue = false;
    MissionIngameName object = MissionIngameName::GlassBathRoom;
    CharacterNameType captive = CharacterNameType::Pistol;
    struct Reward {
        ItemIngameType item;
        int count;
    };
    std::vector<Reward> rewards;
};

inline constexpr std::array<std::string_view, 5> RoomThemes{"bathroom", "kitchen", "lab", "medical",
                                                            "security"};

inline constexpr int PropsPerTheme = 8;

struct LevelPlan {
    static constexpr float CellSize = 2;

    std::string file;
    LevelType type = LevelType::Normal;
    std::string theme;
    /// Which of the theme's props stands wherever there is no wall behind; a mix when empty.
    std::optional<int> furniture;
    /// All of one length.
    std::vector<std::string> rows;
    std::vector<WaveInfo> waves;
    std::optional<BossInfor> boss;
    std::optional<MissionPlan> mission;
    std::map<char, PlacedThing> things;

    /// Where the file says what, so that a complaint about the level as a whole can still name a line. Zero
    /// for a line that the file does not have.
    struct Lines {
        int type = 0;
        int boss = 0;
        int mission = 0;
        int plan = 0;
        std::vector<int> waves;
        std::map<char, int> things;
    } lines;

    int Columns() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Rows() const { return static_cast<int>(rows.size()); }
    /// `Outside` beyond the plan.
    char At(Cell cell) const;
    bool IsWall(Cell cell) const;
    /// In reading order.
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsOf(char glyph) const;

    /// The plan's top left corner is the world's origin.
    static Vec2 Centre(Cell cell);
    static Cell CellAt(Vec2 position);
    Rect Bounds() const {
        return {{0, -CellSize * static_cast<float>(Rows())}, {CellSize * static_cast<float>(Columns()), 0}};
    }
};

/// Throws an `AssetError` with the file, the line and the reason when the text is no playable level.
LevelPlan ParseLevel(std::string file, std::string_view text);
/// The part of that which looks at the level as a whole.
void ValidateLevel(const LevelPlan& plan);
/// Reads "levels/001.level" and so on.
LevelPlan LoadLevelPlan(int number);

}  // namespace ragtag
