/// What draw lists put on real pixels, and in how many calls.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestLog.h"
#include "engine/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Screenshot.h"

namespace ragtag {
namespace {

constexpr int Side = 100;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Black = 0;

class DrawingTest : public testing::Test {
protected:
    DrawingTest() { Begin(); }

    void Begin() {
        list.Begin(Side, Side);
        list.background = Color::Black();
    }
    Sprite Plain(int side, std::uint32_t rgb) {
        const Image image{.id = Image::MakeId(Image::Kind::Decoded, ++imagesMade),
                          .width = side,
                          .height = side,
                          .pixels = std::vector(static_cast<size_t>(side) * side, 0xFF000000 | rgb)};
        return {.bounds = Rect::Around({}, {20, 20}), .images = {image}};
    }
    /// Counted from the bottom left, like the view.
    static std::uint32_t At(const Image& shot, int x, int y) {
        return shot.pixels[(Side - 1 - y) * Side + x] & 0xFFFFFF;
    }

    Application application;
    DrawList list;
    std::uint64_t imagesMade = 0;
};

TEST_F(DrawingTest, NormalAndAdditiveSpritesAndTextShareOneCall) {
    const Sprite red = Plain(20, Red);
    const Sprite green = Plain(20, Green);
    for (const float x : {15, 45, 75}) list.DrawSprite(red, Affine::From({x, 20}));
    list.DrawSprite(green, Affine::From({15, 20}));
    list.DrawText(LayoutText("I", {.size = 50}), Affine::From({50, 70}), {.outlineColor = Color::Red()});
    list.DrawSprite(green, Affine::From({45, 20}), {}, Blend::Additive);
    list.DrawSprite(green, Affine::From({75, 20}), Color{}.WithAlpha(0.2f));

    const Image shot = Capture(list);
    EXPECT_EQ(list.DrawCalls(), 1);
    EXPECT_EQ(At(shot, 15, 20), Green);
    EXPECT_EQ(At(shot, 45, 20), Red | Green);
    EXPECT_EQ(At(shot, 75, 20), 0xCC3300);
    EXPECT_EQ(At(shot, 50, 70), 0xFFFFFF);
    EXPECT_EQ(At(shot, 50, 90), Red) << "the outline above the letter";
}

TEST_F(DrawingTest, ClipsNestAndEnd) {
    list.PushClip({{0, 0}, {60, 30}});
    list.PushClip({{40, 0}, {100, 100}});
    list.FillRect({}, list.View(), Color::Red());
    list.PopClip();
    list.PopClip();
    list.FillRect({}, {{0, 80}, {10, 90}}, Color::Red());

    const Image shot = Capture(list);
    EXPECT_EQ(At(shot, 50, 10), Red);
    EXPECT_EQ(At(shot, 5, 85), Red);
    for (const auto& [x, y] : {std::pair{30, 10}, {70, 10}, {50, 40}}) EXPECT_EQ(At(shot, x, y), Black);
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndTilesLeaveNoSeams) {
    Sprite frame = Plain(20, Green);
    std::fill_n(frame.images[0].pixels.begin(), 4 * 20, 0xFF000000 | Red);
    frame.slice = {6, 6, 6, 6};
    list.DrawStretched(frame, {}, {{0, 0}, {40, 100}});
    const Sprite tile = Plain(7, Green);
    list.DrawTiled(tile, Affine::From({49.7f, -0.4f}, 0, {1.13f, 1.13f}), {{0, 0}, {50, 95}});

    const Image shot = Capture(list);
    EXPECT_EQ(At(shot, 20, 98), Red);
    EXPECT_EQ(At(shot, 20, 93), Green);
    for (int i = 0; i < Side; ++i) EXPECT_EQ(At(shot, 50 + i / 2, i), Green) << i;
}

TEST_F(DrawingTest, AFullAtlasStartsOverOrGrowsWithoutLosingASprite) {
    const Sprite steady = Plain(8, Green);
    for (const int count : {1, 1, 1, 1, 1, 1, 5}) {
        std::vector<Sprite> large;
        for (int i = 0; i < count; ++i)
            large.push_back(Plain(1000, Red + static_cast<std::uint32_t>(imagesMade)));
        Begin();
        list.DrawSprite(steady, Affine::From({50, 80}));
        for (int i = 0; i < count; ++i) list.DrawSprite(large[i], Affine::From({10 + 20.0f * i, 20}));

        const Image shot = Capture(list);
        EXPECT_EQ(At(shot, 50, 80), Green);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(At(shot, 10 + 20 * i, 20), large[i].images[0].pixels[0] & 0xFFFFFF);
    }
}

TEST_F(DrawingTest, ASpriteUsesTheRenderingThatSuitsItsSizeInPixels) {
    Sprite sprite = Plain(10, Red);
    for (const int side : {20, 40}) sprite.images.push_back(Plain(side, Red).images[0]);
    for (const auto& [scale, side] : {std::pair{0.3f, 10}, {1.1f, 20}, {1.5f, 40}, {4, 40}}) {
        list.DrawSprite(sprite, Affine::From({50, 50}, 30, {scale, scale}));
        EXPECT_EQ(list.Quads().back().image->width, side);
    }
}

TEST_F(DrawingTest, AMissingSpriteIsReportedOnceAndDrawsNothing) {
    const CapturedLog log;
    for (int i = 0; i < 3; ++i) list.DrawSprite(GetSprite("no/such/sprite"), {});
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(list.Quads().empty());
}

TEST_F(DrawingTest, OnlyWholePicturesWithinTheLimitAreDecoded) {
    const std::string path = testing::TempDir() + "ragtag-picture-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(SavePng(Plain(16, 0x123456).images[0], path));
    std::ostringstream file;
    file << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);

    const auto sprite = DecodePicture(file.str());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->images[0].pixels[0], 0xFF123456);
    EXPECT_FALSE(DecodePicture(file.str(), 15));
    EXPECT_FALSE(DecodePicture(file.str().substr(0, 50)));
    EXPECT_FALSE(DecodePicture("<html>"));
}

/// A PNG of one pixel whose data inflates to about `inflatedBytes`: one block of the longest repeats there
/// are.
std::string InflatingPng(std::size_t inflatedBytes) {
    std::string bits;
    std::uint32_t pending = 0;
    int count = 0;
    const auto put = [&](std::uint32_t value, int width) {
        pending |= value << count;
        for (count += width; count >= 8; count -= 8, pending >>= 8) bits += static_cast<char>(pending & 0xff);
    };
    // Huffman codes go most significant bit first.
    const auto code = [&](std::uint32_t value, int width) {
        for (int bit = width - 1; bit >= 0; --bit) put(value >> bit & 1, 1);
    };
    put(0b011, 3);        // the last block, with the fixed codes
    code(0b00110000, 8);  // a zero byte to repeat
    for (std::size_t made = 1; made < inflatedBytes; made += 258) {
        code(0b11000101, 8);  // 258 bytes more
        code(0, 5);           // from one back
    }
    code(0, 7);  // the end of the block
    put(0, 7);

    const auto chunk = [](std::string_view type, const std::string& data) {
        const auto size = static_cast<std::uint32_t>(data.size());
        std::string bytes{static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                          static_cast<char>(size >> 8), static_cast<char>(size)};
        return bytes.append(type).append(data).append(4, '\0');
    };
    const std::string header("\0\0\0\1\0\0\0\1\x08\x06\0\0\0", 13);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", "\x78\x01" + bits) + chunk("IEND", "");
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss >> 10;
}

TEST_F(DrawingTest, APictureThatInflatesToHundredsOfMegabytesIsRefusedWithoutThem) {
    const std::string picture = InflatingPng(400 << 20);
    ASSERT_LT(picture.size(), 4 << 20) << "it must fit in a download";
    const long before = PeakMegabytes();
    EXPECT_FALSE(DecodePicture(picture));
    EXPECT_LT(PeakMegabytes() - before, 150);
}

TEST_F(DrawingTest, AJpegThatUsesAHuffmanTableItNeverDefinedIsRefused) {
    // The first leaves a broken table where the decoder keeps its state. The second, a progressive picture,
    // uses a table that it never defines, and so would decode with whatever the first left there.
    const std::string broken(
        "\xff\xd8\xff\xff\xc4\x00\x1b\x10\x00\x01\x04\x03\x00\x00\x00\x00\x00"
        "\x00\x89\x50\x4e\x4f\x8c\xc7\x62\x00\x00\x16\x53\x63\xff\xe0\x00",
        33);
    const std::string undefinedTable(
        "\xff\xd8\xff\xe0\x00\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\x10\xff\xc2\x00"
        "\x11\x08\x00\x0c\x00\x10\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x16\x00\x01\x01"
        "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\x07\xff\xc4\x00\x17\x01\x01"
        "\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x07\x04\x08\xff\xda\x00\x0c"
        "\x03\x01\x00\x02\x10\x03\x10\x00\x00\x14\xff\xda\x00\x08\x01\x01\x00\x01\x05\x02\xd2\xff\xc4"
        "\x00\x14\x10",
        118);
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(DecodePicture(broken));
        EXPECT_FALSE(DecodePicture(undefinedTable));
    }
}

TEST_F(DrawingTest, AJpegWithAHuffmanTableOfMoreThan256CodesIsRefused) {
    std::string jpeg = "\xff\xd8";
    const auto segment = [&jpeg](char marker, const std::string& body) {
        const auto size = static_cast<std::uint16_t>(body.size() + 2);
        jpeg += {'\xff', marker, static_cast<char>(size >> 8), static_cast<char>(size)};
        jpeg += body;
    };
    // One grey block of 8 by 8 pixels.
    segment('\xc0', std::string("\x08\x00\x08\x00\x08\x01\x01\x11\x00", 9));
    // Its first table has 255 codes of 15 bits and 255 of 16; the second only the end of a block.
    segment('\xc4', std::string(15, '\0') + "\xff\xff" + std::string(510, '\0'));
    segment('\xc4', "\x10\x01" + std::string(16, '\0'));
    segment('\xda', std::string("\x01\x01\x00\x00\x3f\x00", 6));
    jpeg += std::string(2, '\0') + "\xff\xd9";
    EXPECT_FALSE(DecodePicture(jpeg));
}

}  // namespace
}  // namespace ragtag
