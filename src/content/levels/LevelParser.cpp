/// Reads a level file line by line. What only shows in the level as a whole is left to the validation.
#include <fmt/format.h>

#include "content/levels/LevelPlan.h"
#include "engine/core/LineReader.h"

namespace ragtag {
namespace {

constexpr int LargestCount = 999;
constexpr size_t LongestSide = 100;
constexpr int LastSkin = 3;
// Must list every character of `Glyph`, with as many digits and hole letters as `MaxWaves`. A
// glyph left out here would be refused in a plan and could be claimed by a `put` line.
constexpr std::string_view FixedGlyphs = "# G.,~SPMTAoOwxCBXR123456abcdef";

// Tries the names in turn and gathers the failed ones for the message. Without a second argument
// every value of the enum is allowed. `Fail` must not return, as nothing is returned after it.
// Callers that pass an array have to spell out `E`, because it cannot be deduced through the span.
template <class E>
E OneOf(LineReader& in, std::span<const E> allowed = EnumValues<E>) {
    std::vector<std::string_view> names;
    for (const E value : allowed) {
        if (in.Accept(EnumName(value))) return value;
        names.push_back(EnumName(value));
    }
    in.Fail(fmt::format("expected one of {}, found \"{}\"", fmt::join(names, ", "), in.PeekWord()));
}

// Both ends are allowed.
int Between(LineReader& in, std::string_view what, int lowest, int highest) {
    const int value = in.Int(what);
    if (value < lowest || value > highest)
        in.Fail(fmt::format("{} goes from {} to {}", what, lowest, highest));
    return value;
}

int Count(LineReader& in, std::string_view what) { return Between(in, what, 1, LargestCount); }

void ReadTheme(LineReader& in, LevelPlan& plan) {
    plan.theme = in.Word("a theme");
    if (std::ranges::count(RoomThemes, plan.theme) == 0)
        in.Fail(fmt::format("the themes are {}", fmt::join(RoomThemes, ", ")));
}

void ReadFurniture(LineReader& in, LevelPlan& plan) {
    plan.furniture = Between(in, "the prop", 0, PropsPerTheme - 1);
}

// The burst and the pause may each be left out, which keeps the defaults of `WaveInfo`, but they
// are only looked for in this order.
void ReadWave(LineReader& in, LevelPlan& plan) {
    if (plan.waves.size() == Glyph::MaxWaves) in.Fail("too many waves");
    WaveInfo& wave = plan.waves.emplace_back();
    // Pushed together with the wave, so that both lists share their indices; the validation looks
    // up a wave's line by its number.
    plan.lines.waves.push_back(in.LineNumber());
    if (in.Accept("burst")) {
        wave.zombiePerWaveCount.x = Count(in, "the smallest burst");
        // The smallest burst is the lower limit here, so "burst 3 2" is refused and "burst 3 3"
        // gives bursts of one size.
        wave.zombiePerWaveCount.y = Between(in, "the largest burst", wave.zombiePerWaveCount.x, LargestCount);
    }
    if (in.Accept("pause")) wave.countdownTimeNextSpawn = in.Float("the seconds between bursts");
    if (wave.countdownTimeNextSpawn < 0) in.Fail("a pause cannot be negative");
}

// Adds to the latest wave, so the position of the line in the file decides which wave the zombies
// join. The count is still unread at this point, since `ReadLine` has only peeked at it.
void ReadZombies(LineReader& in, LevelPlan& plan) {
    if (plan.waves.empty()) in.Fail("zombies belong under a \"wave\" line");
    ZombieInfo& entry = plan.waves.back().listZombieInfo.emplace_back();
    entry.countZombieSpawn = Count(in, "the number of zombies");
    entry.zombieType = OneOf<ZombieType>(in);
    if (entry.zombieType == ZombieType::Boss) in.Fail("a boss belongs on the \"boss\" line");
    entry.levelZombie = Count(in, "the zombies' level");
}

void ReadBoss(LineReader& in, LevelPlan& plan) {
    if (plan.boss) in.Fail("a room has one boss at most");
    plan.lines.boss = in.LineNumber();
    // Braces evaluate from left to right, so the type is read before the level. A call with
    // parentheses would not promise that order.
    plan.boss = {OneOf<BossType>(in), Count(in, "the boss's level")};
}

// Serves both the "mission" and the "rescue" keyword. Only the captive or the object is read, and
// the other keeps its default. Whether the kind suits the level's type is checked later, as the
// type line may still follow.
void ReadMission(LineReader& in, LevelPlan& plan, bool isRescue) {
    using enum ItemIngameType;
    if (plan.mission) in.Fail("a level has one mission at most");
    plan.lines.mission = in.LineNumber();
    MissionPlan mission{.isRescue = isRescue};
    if (isRescue) {
        mission.captive = OneOf<CharacterNameType>(in);
    } else {
        mission.object = OneOf<MissionIngameName>(in);
    }
    // Any number of rewards may follow, each with its own count, and none is fine too.
    while (in.Accept("reward")) {
        mission.rewards.push_back({OneOf<ItemIngameType>(in, std::array{Coin, BuffHeal, BuffSpeed}),
                                   Count(in, "the reward's count")});
    }
    plan.mission = std::move(mission);
}

// The first word picks the kind, and fields that the kind does not use keep their defaults.
// Initialisers run in the order written, so that order is also the order of words in the file.
PlacedThing ReadThing(LineReader& in) {
    using Kind = PlacedThing::Kind;
    if (in.Accept("turret")) return {.kind = Kind::Turret, .turretType = OneOf<TypeTurret>(in)};
    if (in.Accept("drone")) return {.kind = Kind::Drone};
    if (in.Accept("skinchest")) return {.kind = Kind::SkinChest};
    if (in.Accept("adchest")) {
        using enum ItemResourceType;
        return {.kind = Kind::AdChest,
                .chestItem = OneOf<ItemResourceType>(
                    in, std::array{Heal, Shockware, Shield, RocketRain, PowerUpTime, SpeedUpTime}),
                .amount = in.HasWord() ? Count(in, "the amount") : 1};
    }
    if (in.Accept("item")) {
        using enum ItemIngameType;
        return {.kind = Kind::ItemPickup,
                .pickupItem = OneOf<ItemIngameType>(
                    in, std::array{Heal, Shockware, Shield, RocketRain, BlackHole, FreezeArea})};
    }
    if (!in.Accept("skin")) in.Fail("expected turret, drone, adchest, skinchest, item or skin");
    // "free" and "tutorial" are optional but must come in this order. After "tutorial free" the
    // last word would be left over, and `ParseLevel` refuses leftovers.
    return {.kind = Kind::SkinPickup,
            .heroId = static_cast<int>(OneOf<CharacterNameType>(in)),
            .skinId = Between(in, "the skin", 1, LastSkin),
            .isFreeSkin = in.Accept("free"),
            .isTutorial = in.Accept("tutorial")};
}

void ReadPut(LineReader& in, LevelPlan& plan) {
    const std::string_view letter = in.Word("a letter");
    // The length is tested first, so that `letter[0]` is only read from a word of one character.
    if (letter.size() != 1 || FixedGlyphs.find(letter) != std::string_view::npos ||
        plan.things.contains(letter[0])) {
        in.Fail(fmt::format("\"{}\" is not a free letter", letter));
    }
    // `CheckThings` looks up the line of every thing, so each entry in `things` needs one here.
    plan.lines.things[letter[0]] = in.LineNumber();
    plan.things[letter[0]] = ReadThing(in);
}

// Takes raw lines until the reader has no more. A letter must have been put before the plan that
// uses it, because the glyphs are checked as they are read.
void ReadRows(LineReader& in, LevelPlan& plan) {
    in.ExpectEnd();
    plan.lines.plan = in.LineNumber();
    size_t width = 0;
    while (const auto row = in.NextRawLine()) {
        width = std::max(width, row->size());
        if (width > LongestSide || plan.rows.size() == LongestSide) in.Fail("the plan is too large");
        for (const char glyph : *row) {
            const bool known =
                FixedGlyphs.find(glyph) != std::string_view::npos || plan.things.contains(glyph);
            if (!known) in.Fail(fmt::format("no \"put\" line says what '{}' is", glyph));
        }
        plan.rows.emplace_back(*row);
    }
    while (!plan.rows.empty() && plan.rows.back().empty()) plan.rows.pop_back();
    // Short rows are filled up with `Outside`, so that "###" beside "#####" gains two blanks.
    // `Columns` looks at the first row only and depends on this. Empty rows are dropped at the end
    // alone, since removing one further up would shift the rows against the lines of the file.
    for (std::string& row : plan.rows) row.resize(width, Glyph::Outside);
}

void ReadLine(LineReader& in, LevelPlan& plan) {
    // A line of zombies has no keyword and is known by its leading number.
    if (ParseNumber<int>(in.PeekWord())) return ReadZombies(in, plan);
    const std::string_view keyword = in.Word("a keyword");
    if (keyword == "theme") return ReadTheme(in, plan);
    if (keyword == "furniture") return ReadFurniture(in, plan);
    if (keyword == "wave") return ReadWave(in, plan);
    if (keyword == "boss") return ReadBoss(in, plan);
    if (keyword == "mission" || keyword == "rescue") return ReadMission(in, plan, keyword == "rescue");
    if (keyword == "put") return ReadPut(in, plan);
    if (keyword == "plan") return ReadRows(in, plan);
    // "type" is the last keyword left, so anything else is unknown.
    if (keyword != "type") in.Fail(fmt::format("unknown keyword \"{}\"", keyword));
    plan.lines.type = in.LineNumber();
    plan.type = OneOf<LevelType>(in);
}

}  // namespace

// The whole file is read before the validation, so most lines may come in any order. The reader is
// given `plan.file`, as the parameter has been moved from by then.
LevelPlan ParseLevel(std::string file, std::string_view text) {
    LevelPlan plan{.file = std::move(file)};
    LineReader in(plan.file, text);
    while (in.NextLine()) {
        ReadLine(in, plan);
        in.ExpectEnd();
    }
    ValidateLevel(plan);
    return plan;
}

}  // namespace ragtag
