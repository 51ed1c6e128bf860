/// Baked sprites in memory, on their way to or from an art file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/ArtFormat.h"

namespace ragtag {

class ArtFile {
public:
    /// Adds a sprite; `pictures` holds the compressed bytes for each of its picture records in turn.
    /// Bytes that the file already has, as most parts of a skin are, are not stored again.
    void Add(art_format::SpriteRecord sprite, const std::vector<std::string>& pictures);
    /// Adds every sprite of a file made by Write.
    void Merge(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<art_format::SpriteRecord> sprites;
    std::string pictureBytes;
    std::unordered_map<std::string, std::uint32_t> offsetOfPicture;
};

}  // namespace ragtag
