/// A rectangle of pixels that can be placed in the atlas: a baked picture, a glyph or a download.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/ArtFormat.h"

namespace ragtag {

struct Image {
    enum class Kind : std::uint64_t { Baked, Glyph, Decoded, Plain };
    /// Images with the same id have the same pixels, and share their place in the atlas.
    static constexpr std::uint64_t MakeId(Kind kind, std::uint64_t number) {
        return number << 2 | static_cast<std::uint64_t>(kind);
    }

    std::uint64_t id = 0;
    int width = 0;
    int height = 0;
    /// Premultiplied 0xAARRGGBB, top row first. Empty for baked art, which stays in its file until drawn.
    std::vector<std::uint32_t> pixels{};
    /// Where baked art lies. When it is larger than the image, it is shrunk on the way to the atlas.
    art_format::PictureRecord baked{};
};

}  // namespace ragtag
