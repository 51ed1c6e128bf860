#include "engine/render/Picture.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

/// Twice what the largest picture that a download may be needs in one piece: 1920 pixels a side, with 16 bits
/// to each of four channels. A small file can ask for far more: a chunk that claims to be huge, or data that
/// inflates to gigabytes.
constexpr std::size_t MaxDecoderBlock = 64 << 20;

void* DecoderAllocate(std::size_t size) { return size > MaxDecoderBlock ? nullptr : std::calloc(1, size); }

void* DecoderReallocate(void* block, std::size_t size) {
    return size > MaxDecoderBlock ? nullptr : std::realloc(block, size);
}

/// The decoder writes past the end of a Huffman table that defines more than 256 codes. It finds tables in
/// more places than a careful reader would, so every pair of bytes that could start one is looked at.
bool HasOverfullHuffmanTable(std::string_view jpeg) {
    constexpr std::string_view TableMarker = "\xFF\xC4";
    constexpr int MaxCodes = 256;
    constexpr int CodeLengths = 16;
    // Past the end, the decoder reads zeros.
    const auto byte = [jpeg](std::size_t at) {
        return at < jpeg.size() ? static_cast<std::uint8_t>(jpeg[at]) : 0;
    };
    for (std::size_t at = jpeg.find(TableMarker); at != std::string_view::npos;
         at = jpeg.find(TableMarker, at + 1)) {
        int left = (byte(at + 2) << 8 | byte(at + 3)) - 2;
        for (std::size_t table = at + 4; left > 0 && table < jpeg.size();) {
            int codes = 0;
            for (int length = 1; length <= CodeLengths; ++length) codes += byte(table + length);
            if (codes > MaxCodes) return true;
            table += 1 + CodeLengths + codes;
            left -= 1 + CodeLengths + codes;
        }
    }
    return false;
}

}  // namespace

// This file's own copy of the decoder. The shared one keeps its state in memory as it comes from malloc, and
// a JPEG whose scan uses a Huffman table that it never defines decodes with whatever was left there: it then
// reads far outside the picture, or stops the program on an assertion. Zeroed state makes such a table empty,
// which the decoder refuses. It knows only the two formats that a download may be.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MALLOC(size) DecoderAllocate(size)
#define STBI_REALLOC(block, size) DecoderReallocate(block, size)
#define STBI_FREE(block) std::free(block)
#include <stb_image.h>
#include <stb_image_write.h>

namespace ragtag {

std::shared_ptr<const Sprite> DecodePicture(std::string_view bytes, int longestSide) {
    // The decoder knows rarer formats too, which nothing from the network should be able to reach.
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && (!bytes.starts_with("\xFF\xD8\xFF") || HasOverfullHuffmanTable(bytes))) return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    Image image{.id = Image::MakeId(Image::Kind::Decoded, std::hash<std::string_view>{}(bytes))};
    if (!stbi_info_from_memory(data, length, &image.width, &image.height, nullptr)) return nullptr;
    if (image.width > longestSide || image.height > longestSide) return nullptr;
    stbi_uc* rgba = stbi_load_from_memory(data, length, &image.width, &image.height, nullptr, 4);
    if (!rgba) return nullptr;

    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const stbi_uc* in = rgba;
    for (std::uint32_t& pixel : image.pixels) {
        const std::uint32_t alpha = in[3];
        pixel = alpha << 24 | in[0] * alpha / 255 << 16 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255;
        in += 4;
    }
    stbi_image_free(rgba);

    auto sprite = std::make_shared<Sprite>();
    sprite->bounds = Rect::Around({}, {static_cast<float>(image.width), static_cast<float>(image.height)});
    sprite->images.push_back(std::move(image));
    return sprite;
}

bool SavePng(const Image& image, const std::string& path) {
    if (image.pixels.empty()) return false;
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (const std::uint32_t pixel : image.pixels) {
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<unsigned char>(pixel >> shift));
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) != 0;
}

}  // namespace ragtag
