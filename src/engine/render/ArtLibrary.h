/// The game's baked art file: every sprite's measures up front, and its pixels when they are wanted.
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "engine/render/Sprite.h"

namespace ragtag {

class ArtLibrary {
public:
    /// Opened on first use. A missing or damaged file logs an error and gives an empty library.
    static const ArtLibrary& Get();
    /// Throws `AssetError`.
    explicit ArtLibrary(const std::string& path);

    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return sprites; }
    /// The pixels of one of this library's images; transparent, with an error logged, if they are damaged.
    std::vector<std::uint32_t> ReadPixels(const Image& image) const;

private:
    ArtLibrary() = default;

    std::string path;
    mutable std::ifstream file;
    std::streamoff picturesStart = 0;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace ragtag
