#include <gmock/gmock.h>

#include "content/levels/LevelPlan.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"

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

std::string Complaint(std::string_view text) {
    try {
        ParseLevel("room", text);
        return "";
    } catch (const AssetError& error) {
        return error.what();
    }
}

TEST(LevelFileTest, AMistakeIsReportedWithItsLineAndReason) {
    const struct {
        std::string_view sound, broken, complaint;
    } cases[] = {
        {"type Dark", "type Dark", ""},
        {"theme lab", "theme attic", "room:2: the themes are"},
        {"10 Normal", "10 Vampire", "room:6: expected one of"},
        {"burst 3 5", "burst 5 3", "room:5: the largest burst goes from 5"},
        {"type Dark", "type Boss", "room: a boss level"},
        {"put t", "rescue Witch\nput t", "room:4: a level has one mission at most"},
        {"1.t..a", "1.z..a", "room:10: no \"put\" line says what 'z' is"},
        {"1.t..a", "1.t...", "room: wave 1 needs a 'a'"},
        {"..X#", "..X.", "room:11: '.' in column 13 is open to the outside"},
        {"#..S..", "#.S...", "room:10: 'S' in column 3 needs 5 by 3"},
        {"R.C#", "RaC#", "room:9: 'a' in column 14 cannot be reached"},
        {"R.C#", "R#C#", "room:9: 'C' in column 15 cannot be reached"},
    };
    for (const auto& each : cases) {
        std::string text(SoundLevel);
        text.replace(text.find(each.sound), each.sound.size(), each.broken);
        EXPECT_THAT(Complaint(text), testing::StartsWith(std::string(each.complaint))) << each.broken;
        EXPECT_EQ(Complaint(text).empty(), each.complaint.empty()) << each.broken;
    }
}

TEST(LevelFileTest, AMangledFileIsReadOrRefusedByName) {
    RandomStream random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string text(SoundLevel);
        for (int edits = random.Range(1, 5); edits > 0; --edits) {
            const char replacement =
                random.Value() < 0.8f ? random.Pick(SoundLevel) : static_cast<char>(random.Next());
            text.replace(random.Range(0, static_cast<int>(text.size())), random.Range(0, 4),
                         random.Range(0, 3), replacement);
        }
        EXPECT_THAT(Complaint(text), testing::AnyOf("", testing::StartsWith("room:")));
    }
}

}  // namespace
}  // namespace ragtag
