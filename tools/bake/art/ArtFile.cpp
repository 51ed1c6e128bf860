/*
 * Collects sprite records and one run of picture bytes, and moves both between memory and disk. A
 * file holds the header, the records, then the picture bytes. Offsets are set in Add alone: Merge
 * cuts each picture out of a file and passes it through Add, so offsets fit the joined bytes and
 * repeated pictures are stored once.
 */
#include "bake/art/ArtFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ragtag {

using art_format::Header;
using art_format::SpriteRecord;

void ArtFile::Add(SpriteRecord sprite, const std::vector<std::string>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A first picture of 100 bytes gets offset 0 and the next one 100; the first one again
        // yields 0 and appends nothing.
        const auto [known, isNew] = offsetOfPicture.try_emplace(pictures[i], pictureBytes.size());
        if (isNew) pictureBytes += pictures[i];
        sprite.pictures.at(i).offset = known->second;
        sprite.pictures.at(i).byteCount = static_cast<std::uint32_t>(pictures[i].size());
    }
    sprites.push_back(sprite);
}

void ArtFile::Merge(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || header.magic != art_format::Magic) throw std::runtime_error(file.string() + ": not baked art");

    std::vector<SpriteRecord> records(header.spriteCount);
    in.read(reinterpret_cast<char*>(records.data()), std::ssize(records) * sizeof(SpriteRecord));
    if (!in) throw std::runtime_error(file.string() + ": cut short");
    std::ostringstream rest;
    rest << in.rdbuf();
    // Offsets count from the end of the records, which is where these bytes begin.
    const std::string bytes = std::move(rest).str();

    for (const SpriteRecord& record : records) {
        std::vector<std::string> pictures;
        for (const auto& picture : record.pictures) {
            // Width 0 marks an unused slot. Used ones must come first, since Add pairs pictures
            // with slots by index.
            if (picture.width > 0) pictures.push_back(bytes.substr(picture.offset, picture.byteCount));
        }
        Add(record, pictures);
    }
}

void ArtFile::Write(const std::filesystem::path& file) const {
    // A running game keeps reading the old file, so the new one takes its name only when it is whole.
    const std::filesystem::path unfinished = file.string() + ".part";
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream out(unfinished, std::ios::binary);
    const Header header{.spriteCount = static_cast<std::uint32_t>(sprites.size())};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(sprites.data()), std::ssize(sprites) * sizeof(SpriteRecord));
    out << pictureBytes;
    // Closing flushes, so the check below also sees a late write error.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(unfinished, file);
}

}  // namespace ragtag
