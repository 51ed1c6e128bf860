/// An enumeration is listed once and knows its names from that list, however long it grows.
#include "engine/core/Enum.h"

#include <gmock/gmock.h>

namespace ragtag {
namespace {

// Longer than the 52 that the packaged reflection libraries stop at. The game's longest has well over 100.
RAGTAG_ENUM(Long, N0, N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11, N12, N13, N14, N15, N16, N17, N18, N19,
            N20, N21, N22, N23, N24, N25, N26, N27, N28, N29, N30, N31, N32, N33, N34, N35, N36, N37, N38,
            N39, N40, N41, N42, N43, N44, N45, N46, N47, N48, N49, N50, N51, N52, N53, N54, N55, N56, N57,
            N58, N59)

TEST(EnumTest, EveryValueOfALongEnumerationHasItsOwnNameAndNothingElseHasOne) {
    ASSERT_EQ(EnumCount<Long>, 60);
    for (const Long value : EnumValues<Long>) {
        const std::string name = "N" + std::to_string(static_cast<int>(value));
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(ParseEnum<Long>(name), value);
    }
    EXPECT_EQ(EnumName(static_cast<Long>(60)), "");
    EXPECT_EQ(EnumName(static_cast<Long>(-1)), "");
    EXPECT_EQ(ParseEnum<Long>("N60"), std::nullopt);
    EXPECT_EQ(ParseEnum<Long>("N5 "), std::nullopt);
}

}  // namespace
}  // namespace ragtag
