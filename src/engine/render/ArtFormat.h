/// The layout of a baked art file, shared by the baker that writes it and the game that reads it.
#pragma once

#include <array>
#include <cstdint>

/// A file is a Header, `spriteCount` SpriteRecords and then the pictures. Each picture is one zstd frame of
/// premultiplied 0xAARRGGBB pixels, top row first, so that it can be read without its neighbours.
namespace ragtag::art_format {

constexpr std::array<char, 4> Magic{'R', 'A', 'R', '1'};
constexpr int MaxScales = 3;

struct Header {
    std::array<char, 4> magic = Magic;
    std::uint32_t spriteCount = 0;
};

/// One rendering of a sprite. It covers the sprite's bounds exactly. Unused records have no width.
struct PictureRecord {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t offset = 0;  ///< From the end of the sprite records; identical pictures share one.
    std::uint32_t byteCount = 0;
};

struct SpriteRecord {
    std::array<char, 96> name{};  ///< Ends with a zero.
    /// The trimmed bounds about the pivot, in SVG units with y down.
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
    float density = 1;
    std::uint16_t isTile = 0;
    std::uint16_t isOpaque = 0;
    std::array<PictureRecord, MaxScales> pictures{};  ///< Coarsest first.
};

}  // namespace ragtag::art_format
