/*
 * Loads every sprite's measures when the library is built, and leaves the pixels on disk until
 * they are asked for. The constructor walks the file front to back, turns records into sprites
 * whose images hold just sizes and a place in the file, and remembers where the packed pictures
 * begin. ReadPixels later seeks from there through the same stream, so calls to it must not
 * overlap.
 */
#include "engine/render/ArtLibrary.h"

#include <stb_image_resize.h>
#include <zstd.h>

#include <cstring>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace ragtag {
namespace {

constexpr const char* LibraryFile = "sprites.art";
/// Below the coarsest baked picture come this many halvings of it, for sprites that are drawn small.
constexpr int Halvings = 2;

// Sides are rounded up, so none shrinks to nothing: 5 texels halved twice give (4 >> 2) + 1 = 2,
// and 1 stays 1. The two lowest bits of the number hold the halvings, 0 to 2.
Image MakeImage(const art_format::PictureRecord& picture, int halvings) {
    const auto halve = [&](std::uint32_t side) { return static_cast<int>((side - 1) >> halvings) + 1; };
    // Plain pictures of different shapes can share their bytes, so the width is part of the identity.
    const std::uint64_t number = (std::uint64_t{picture.offset} << 16 | picture.width) << 2 | halvings;
    // The pixels stay empty, which tells Atlas::Upload to fetch them from the file.
    return {.id = Image::MakeId(Image::Kind::Baked, number),
            .width = halve(picture.width),
            .height = halve(picture.height),
            .baked = picture};
}

Sprite MakeSprite(const art_format::SpriteRecord& record) {
    // The record measures y downwards and the sprite upwards: a top of -10 with a height of 20
    // gives bounds from -10 to 10. A name may fill its whole array without a closing zero, hence
    // strnlen.
    Sprite sprite{
        .name = {record.name.data(), strnlen(record.name.data(), record.name.size())},
        .bounds = {{record.left, -record.top - record.height}, {record.left + record.width, -record.top}},
        .slice = {record.slice[0], record.slice[1], record.slice[2], record.slice[3]},
        .density = record.density,
        .isTile = record.isTile != 0,
        .isOpaque = record.isOpaque != 0};
    if (record.pictures[0].width == 0) return sprite;
    // The most halved goes first, because DrawList::ChooseImage takes the first image that is wide
    // enough.
    for (int halvings = Halvings; halvings > 0; --halvings) {
        sprite.images.push_back(MakeImage(record.pictures[0], halvings));
    }
    for (const auto& picture : record.pictures) {
        if (picture.width > 0) sprite.images.push_back(MakeImage(picture, 0));
    }
    return sprite;
}

template <class T>
bool Read(std::istream& file, T& record) {
    return file.read(reinterpret_cast<char*>(&record), sizeof record).good();
}

}  // namespace

const ArtLibrary& ArtLibrary::Get() {
    static const ArtLibrary library = [] {
        try {
            return ArtLibrary(AssetPath(LibraryFile));
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
            return ArtLibrary();
        }
    }();
    return library;
}

ArtLibrary::ArtLibrary(const std::string& path) : path(path), file(path, std::ios::binary) {
    if (!file) throw AssetError(path, 0, "cannot be opened");
    art_format::Header header;
    if (!Read(file, header) || header.magic != art_format::Magic)
        throw AssetError(path, 0, "is not baked art");
    for (std::uint32_t i = 0; i < header.spriteCount; ++i) {
        art_format::SpriteRecord record;
        if (!Read(file, record)) throw AssetError(path, 0, "is cut short");
        Sprite sprite = MakeSprite(record);
        // Of two records with the same name, the first is kept.
        sprites.emplace(std::string(sprite.name), std::move(sprite));
    }
    picturesStart = file.tellg();
}

std::vector<std::uint32_t> ArtLibrary::ReadPixels(const Image& image) const {
    const art_format::PictureRecord& baked = image.baked;
    std::string packed(baked.byteCount, '\0');
    // A read that came up short leaves the stream failed, and seekg would then do nothing.
    file.clear();
    file.seekg(picturesStart + baked.offset).read(packed.data(), baked.byteCount);

    std::vector<std::uint32_t> pixels(size_t{baked.width} * baked.height);
    const size_t byteCount = pixels.size() * sizeof pixels[0];
    // Neither an error code nor the size of a picture of the wrong length equals the expected
    // count, so one test catches both.
    if (ZSTD_decompress(pixels.data(), byteCount, packed.data(), packed.size()) != byteCount) {
        Log::Error("{}: the picture at byte {} is damaged", path, baked.offset);
        std::ranges::fill(pixels, 0);
    }

    std::vector<std::uint32_t> shrunk;
    const size_t wanted = static_cast<size_t>(image.width) * image.height;
    if (wanted == pixels.size()) return pixels;
    shrunk.resize(wanted);
    // The box filter averages the texels that merge, with alpha treated as a fourth plain channel.
    stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()),
                               static_cast<int>(baked.width), static_cast<int>(baked.height), 0,
                               reinterpret_cast<unsigned char*>(shrunk.data()), image.width, image.height, 0,
                               4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return shrunk;
}

}  // namespace ragtag
