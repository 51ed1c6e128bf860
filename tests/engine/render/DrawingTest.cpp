/// What draw lists put on real pixels, and in how many calls.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

// Only after <cstdio>, whose FILE it uses.
#include <jpeglib.h>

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

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320u & -(crc & 1));
    }
    return ~crc;
}

/// A PNG chunk with its length and a correct checksum, so that a decoder reads on into its contents.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type).append(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc(body));
}

constexpr char PalettePng = 3;
constexpr char RgbaPng = 6;

std::string PngHeader(std::uint32_t width, std::uint32_t height, char colorType, bool interlaced = false) {
    return BigEndian(width) + BigEndian(height) + std::string{8, colorType, 0, 0, interlaced};
}

/// A PNG of one data chunk, with `before` between its header and its data.
std::string Png(const std::string& header, std::string_view data, const std::string& before = "") {
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + before + Chunk("IDAT", data) + Chunk("IEND", "");
}

/// Rows of pixels, each behind its filter byte, as a zlib stream that stores them as they are.
std::string Stored(std::string_view rows) {
    const auto size = static_cast<std::uint16_t>(rows.size());
    std::uint32_t sum = 1, sumOfSums = 0;
    for (const char byte : rows) {
        sum = (sum + static_cast<std::uint8_t>(byte)) % 65521;
        sumOfSums = (sumOfSums + sum) % 65521;
    }
    return std::string("\x78\x01\x01", 3) +
           std::string{static_cast<char>(size), static_cast<char>(size >> 8)} +
           std::string{static_cast<char>(~size), static_cast<char>(~size >> 8)} + std::string(rows) +
           BigEndian(sumOfSums << 16 | sum);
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

    return Png(PngHeader(1, 1, RgbaPng), "\x78\x01" + bits);
}

/// A copy of some bytes of which everything from about `readable` bytes on cannot be read: whatever reads on
/// is killed.
class GuardedBytes {
public:
    GuardedBytes(std::string_view bytes, std::size_t readable) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const auto wholePages = [page](std::size_t size) { return (size + page - 1) / page * page; };
        size = wholePages(bytes.size());
        memory = static_cast<char*>(
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        std::memcpy(memory, bytes.data(), bytes.size());
        mprotect(memory + wholePages(readable), size - wholePages(readable), PROT_NONE);
        view = {memory, bytes.size()};
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes() { munmap(memory, size); }

    std::string_view view;

private:
    char* memory;
    std::size_t size;
};

TEST_F(DrawingTest, APictureIsReadNoFurtherThanItsLastRow) {
    // One pixel, then a compressed tail that would inflate to 400 MB, most of which cannot even be read.
    const std::string picture = InflatingPng(400 << 20);
    ASSERT_GT(picture.size(), 1 << 20);
    const GuardedBytes guarded(picture, 64 << 10);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto sprite = DecodePicture(guarded.view);
        _exit(sprite && sprite->images[0].width == 1 && sprite->images[0].pixels[0] == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the decoder read on into the compressed tail";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the pixel did not come out";
}

TEST_F(DrawingTest, APictureOfManyPiecesDecodesWhole) {
    // Noise, which hardly compresses, so that the file is many times the piece that the decoder reads at
    // once.
    Image noise{.width = 300, .height = 200};
    std::uint32_t seed = 1;
    for (int i = 0; i < noise.width * noise.height; ++i)
        noise.pixels.push_back(0xFF000000 | (seed = seed * 1664525 + 1013904223) >> 8);
    const std::string path = testing::TempDir() + "ragtag-noise-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(SavePng(noise, path));
    std::ostringstream file;
    file << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    ASSERT_GT(file.str().size(), 150'000);

    const auto sprite = DecodePicture(file.str());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->images[0].pixels, noise.pixels);
    EXPECT_FALSE(DecodePicture(file.str().substr(0, file.str().size() * 9 / 10)));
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

/// A JPEG of `width` by `height` pixels, each row as `row` gives it, with one channel or three; `setUp` may
/// change the encoder's settings before it starts.
std::string EncodeJpeg(int width, int height, int channels, const std::vector<unsigned char>& row,
                       const std::function<void(jpeg_compress_struct&)>& setUp = {}) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = channels;
    info.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    if (setUp) setUp(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> pixels = row;
    for (JSAMPROW rows[] = {pixels.data()}; info.next_scanline < info.image_height;)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

/// A JPEG of `width` by `height` pixels, the left half `left` and the right half `right`; grey when it has
/// one channel.
std::string Jpeg(int width, int height, std::uint32_t left, std::uint32_t right, int channels = 3) {
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) {
        for (int channel = 0; channel < channels; ++channel)
            row.push_back(static_cast<unsigned char>((x < width / 2 ? left : right) >> (16 - 8 * channel)));
    }
    return EncodeJpeg(width, height, channels, row,
                      [](jpeg_compress_struct& info) { jpeg_set_quality(&info, 95, TRUE); });
}

/// A grey JPEG of 16 by 16 pixels in the few progressive scans that encoders make, or in the most that a
/// valid one can have: each coefficient in a scan of its own, then refined a bit at a time.
std::string ProgressiveJpeg(bool mostScans) {
    std::vector<jpeg_scan_info> script;
    constexpr int Coarsest = 10;
    for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient) {
        script.push_back({1, {0}, coefficient, coefficient, 0, Coarsest});
        for (int bit = Coarsest; bit > 0; --bit)
            script.push_back({1, {0}, coefficient, coefficient, bit, bit - 1});
    }
    return EncodeJpeg(16, 16, 1, std::vector<unsigned char>(16, 0x80), [&](jpeg_compress_struct& info) {
        if (mostScans) {
            info.scan_info = script.data();
            info.num_scans = static_cast<int>(script.size());
        } else {
            jpeg_simple_progression(&info);
        }
    });
}

TEST_F(DrawingTest, AJpegOfHundredsOfScansIsRefused) {
    EXPECT_TRUE(DecodePicture(ProgressiveJpeg(false)));
    const std::string mostScans = ProgressiveJpeg(true);
    EXPECT_GT(std::count(mostScans.begin(), mostScans.end(), '\xda'), 700);
    EXPECT_FALSE(DecodePicture(mostScans));
}

/// Two pixels, red and half-transparent green, as RGBA rows or through a palette.
std::string TwoPixelPng(bool palette, bool interlaced = false) {
    if (palette) {
        const std::string colours =
            Chunk("PLTE", std::string("\xff\0\0\0\xff\0", 6)) + Chunk("tRNS", "\xff\x80");
        return Png(PngHeader(2, 1, PalettePng), Stored(std::string("\0\0\1", 3)), colours);
    }
    const std::string red("\xff\0\0\xff", 4), green("\0\xff\0\x80", 4);
    // Interlaced, each of the two pixels is a pass of its own.
    const std::string rows = interlaced ? '\0' + red + '\0' + green : '\0' + red + green;
    return Png(PngHeader(2, 1, RgbaPng, interlaced), Stored(rows));
}

TEST_F(DrawingTest, PngAndJpegPicturesDecodeToPremultipliedPixels) {
    constexpr std::uint32_t Red = 0xFFFF0000, HalfGreen = 0x80008000;
    struct Case {
        std::string name, bytes;
        int width, height;
        std::uint32_t first, last;
    };
    const Case cases[] = {
        {"a PNG", TwoPixelPng(false), 2, 1, Red, HalfGreen},
        {"an interlaced PNG", TwoPixelPng(false, true), 2, 1, Red, HalfGreen},
        {"a PNG with a palette", TwoPixelPng(true), 2, 1, Red, HalfGreen},
        {"a JPEG", Jpeg(32, 16, 0xFF0000, 0x0000FF), 32, 16, Red, 0xFF0000FF},
        {"a grey JPEG", Jpeg(16, 8, 0x404040, 0xC0C0C0, 1), 16, 8, 0xFF404040, 0xFFC0C0C0},
    };
    for (const Case& picture : cases) {
        const auto sprite = DecodePicture(picture.bytes);
        ASSERT_TRUE(sprite) << picture.name;
        const Image& image = sprite->images[0];
        EXPECT_EQ(image.width, picture.width) << picture.name;
        EXPECT_EQ(image.height, picture.height) << picture.name;
        // A JPEG loses a little of each colour.
        for (const auto& [pixel, expected] :
             {std::pair{image.pixels.front(), picture.first}, {image.pixels.back(), picture.last}}) {
            for (const int shift : {0, 8, 16, 24}) {
                EXPECT_NEAR(pixel >> shift & 0xFF, expected >> shift & 0xFF, 3)
                    << picture.name << std::hex << " " << pixel;
            }
        }
    }
}

struct RefusedPicture {
    std::string name, bytes;
    int longestSide = 1920;
};

std::vector<RefusedPicture> DamagedAndOversizedPictures() {
    const std::string png = TwoPixelPng(false), jpeg = Jpeg(32, 16, 0xFF0000, 0x0000FF);
    const std::string emptyData = Png(PngHeader(1, 1, RgbaPng), "");
    EXPECT_EQ(emptyData.size(), 57);
    return {
        {"a PNG whose data chunk is empty", emptyData},
        // Cut in its last pixel: what follows the last row is never read, so a cut after it is no damage.
        {"a PNG cut in its data", png.substr(0, png.find("IEND") - 14)},
        {"a PNG cut after its header", png.substr(0, 33)},
        {"a PNG whose data is too short for its rows",
         Png(PngHeader(2, 2, RgbaPng), Stored(std::string(9, '\0')))},
        {"a JPEG cut in its data", jpeg.substr(0, (jpeg.find("\xff\xda") + jpeg.size()) / 2)},
        {"a JPEG without its end", jpeg.substr(0, jpeg.size() - 2)},
        {"a PNG wider than the limit", png, 1},
        {"a JPEG wider than the limit", jpeg, 31},
        {"a PNG that claims to be huge", Png(PngHeader(50000, 50000, RgbaPng), Stored(std::string(9, '\0')))},
    };
}

TEST_F(DrawingTest, DamagedOrOversizedPicturesAreRefused) {
    for (const auto& [name, bytes, longestSide] : DamagedAndOversizedPictures())
        EXPECT_FALSE(DecodePicture(bytes, longestSide)) << name;
}

TEST_F(DrawingTest, ADecodingThatIsGivenUpGivesNothing) {
    std::stop_source giveUp;
    giveUp.request_stop();
    for (const std::string& picture :
         {TwoPixelPng(false), TwoPixelPng(false, true), Jpeg(32, 16, 0xFF0000, 0x0000FF)}) {
        EXPECT_TRUE(DecodePicture(picture, 1024, std::stop_token{}));
        EXPECT_FALSE(DecodePicture(picture, 1024, giveUp.get_token()));
    }
}

TEST_F(DrawingTest, ARefusedPictureLeavesNothingOnTheTerminal) {
    const auto pictures = DamagedAndOversizedPictures();
    testing::internal::CaptureStderr();
    for (const auto& [name, bytes, longestSide] : pictures) DecodePicture(bytes, longestSide);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace ragtag
