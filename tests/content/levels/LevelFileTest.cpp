/*
 * Feeds level texts to `ParseLevel` and judges the complaint that comes back. One test changes a
 * small sound level in a single place and expects a certain line and reason. The other garbles
 * that level and the game's own at random, and accepts any result as long as a refusal says where
 * or what is missing. Both go through `Complaint`, where an empty string means that the text was
 * read.
 */
#include <gmock/gmock.h>

#include "content/levels/LevelPlan.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "game/config/GameConfiguration.h"

namespace ragtag {
namespace {

constexpr std::string_view SoundLevel = R"(type Dark
theme lab
mission LampMedRoom reward Coin 5
put t turret Slow
wave burst 3 5 pause 2
  10 Normal 2
plan
##########GG####
#.....1..M..R.C#
#..S..1.t..a####
#.....1.B..X#
#############
)";

// Only an `AssetError` counts as a refusal. Any other exception passes through and fails the test.
std::string Complaint(std::string_view text) {
    try {
        ParseLevel("room", text);
        return "";
    } catch (const AssetError& error) {
        return error.what();
    }
}

TEST(LevelFileTest, AMistakeIsReportedWithItsLineAndReason) {
    // The first case changes nothing and shows that the level itself is accepted. Columns count
    // from 1: "##G#G#" leaves a 'G' at index 10 and one at index 12, and the second is reported as
    // column 13.
    const struct {
        std::string_view sound, broken, complaint;
    } cases[] = {
        {"type Dark", "type Dark", ""},
        {"theme lab", "theme attic", "room:2: the themes are"},
        {"10 Normal", "10 Vampire", "room:6: expected one of"},
        {"burst 3 5", "burst 5 3", "room:5: the largest burst goes from 5"},
        {"type Dark", "type Boss", "room:1: a boss level"},
        {"type Dark", "type Bonus", "room:3: a dark or mission level"},
        {"put t", "put q drone\nput t", "room:4: the plan has no 'q'"},
        {"##GG##", "##G#G#", "room:8: 'G' in column 13 is not part of one gate"},
        {"put t", "rescue Witch\nput t", "room:4: a level has one mission at most"},
        {"1.t..a", "1.z..a", "room:10: no \"put\" line says what 'z' is"},
        {"1.t..a", "1.t...", "room:5: wave 1 needs a 'a'"},
        {"..X#", "..X.", "room:11: '.' in column 13 is open to the outside"},
        {"#..S..", "#.S...", "room:10: 'S' in column 3 needs 5 by 3"},
        {"R.C#", "RaC#", "room:9: 'a' in column 14 cannot be reached"},
        {"R.C#", "R#C#", "room:9: 'C' in column 15 cannot be reached"},
    };
    for (const auto& each : cases) {
        std::string text(SoundLevel);
        // Replaces the first place where `sound` occurs. It must occur, or `replace` throws for a
        // position out of range.
        text.replace(text.find(each.sound), each.sound.size(), each.broken);
        EXPECT_THAT(Complaint(text), testing::StartsWith(std::string(each.complaint))) << each.broken;
        // Each string starts with an empty one, so the check above cannot tell whether the
        // unchanged level was refused.
        EXPECT_EQ(Complaint(text).empty(), each.complaint.empty()) << each.broken;
    }
}

/// A few edits of the kinds that a hand or a bad copy makes: a character, a word, a line twice or cut short.
std::string Mangle(std::string text, RandomStream& random) {
    static constexpr std::array<std::string_view, 16> words{
        "wave",   "burst",  "pause",       "plan", "boss", "put",  "type", "theme",
        "rescue", "reward", "99999999999", "-1",   "0",    "1e39", "\t",   "#"};
    // Kept so that replacements are drawn from the unedited text, even after edits have cut most
    // of it away.
    const std::string original = text;
    for (int edits = random.Range(1, 5); edits > 0; --edits) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size())));
        const size_t lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        // The last line may lack a line break, and then ends with the text.
        const size_t lineEnd = std::min(text.find('\n', at), text.size());
        // Half of the edits change characters, a quarter insert a word, 15 in 100 repeat a line
        // and the rest cut one short. A value of 0.8, for instance, repeats a line.
        const float kind = random.Value();
        if (kind < 0.5f) {
            // Four in five replacements come from the level's own characters, which gets more
            // texts past the first checks than arbitrary bytes would.
            const char replacement =
                random.Value() < 0.8f ? random.Pick(original) : static_cast<char>(random.Next());
            // The counts removed and put in are drawn separately, so the text can grow, shrink or
            // keep its length.
            text.replace(at, random.Range(0, 4), random.Range(0, 3), replacement);
        } else if (kind < 0.75f) {
            text.insert(at, std::string(random.Pick(words)) + " ");
        } else if (kind < 0.9f) {
            text.insert(lineStart, text.substr(lineStart, lineEnd - lineStart) + "\n");
        } else {
            text.erase(at, lineEnd - at);
        }
    }
    return text;
}

TEST(LevelFileTest, AMangledFileIsReadOrRefusedWithItsLine) {
    std::vector<std::string> files{std::string(SoundLevel)};
    // The real levels join the sound one, with numbers padded to three digits: 7 reads
    // "levels/007.level".
    for (int number = 1; number <= GameConfiguration::TotalLevel; ++number)
        files.push_back(ReadAsset(fmt::format("levels/{:03}.level", number)));
    // Only what the file leaves out altogether has no line to name.
    const auto named =
        testing::AnyOf("", testing::MatchesRegex("room:[0-9]+: .+"), "room: the level needs a \"theme\" line",
                       "room: the level needs a wave", "room: the level needs a plan");
    // Where `char` is signed, a byte such as 0xE9 is negative and would pass for a control
    // character without the cast.
    const auto isControl = [](char each) { return static_cast<unsigned char>(each) < 0x20; };
    // The fixed seed lets a failure be repeated.
    RandomStream random(1);
    for (int round = 0; round < 5000; ++round) {
        const std::string text = Mangle(random.Pick(files), random);
        const std::string complaint = Complaint(text);
        EXPECT_THAT(complaint, named) << text;
        // A complaint may quote the bad text, but must not carry its tabs or other control
        // characters along.
        EXPECT_TRUE(std::ranges::none_of(complaint, isControl)) << complaint;
    }
}

}  // namespace
}  // namespace ragtag
