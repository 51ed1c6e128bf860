/*
 * Builds the whole table of sounds in the constructor, one clip per index line, then serves
 * lookups by name. The mixer sizes its counters from this table and keeps pointers to its clips,
 * so the table must not change once built.
 */
#include "engine/audio/SoundLibrary.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/LineReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace ragtag {
namespace {

AudioClip::Kind ReadKind(LineReader& reader) {
    if (reader.Accept("effect")) return AudioClip::Kind::Effect;
    if (reader.Accept("urgent")) return AudioClip::Kind::Urgent;
    if (reader.Accept("music")) return AudioClip::Kind::Music;
    reader.Fail("expected effect, urgent or music");
}

}  // namespace

SoundLibrary::SoundLibrary() {
    for (const std::string& index : ListAssets("audio", ".index")) ReadIndex("audio/" + index + ".index");
}

void SoundLibrary::ReadIndex(const std::string& file) {
    const std::filesystem::path folder = std::filesystem::path(AssetPath(file)).parent_path();
    const std::string text = ReadAsset(file);
    const size_t firstSound = sounds.size();
    for (LineReader reader(file, text); reader.NextLine(); reader.ExpectEnd()) {
        // Braced initialisers run in the order written, so the fields must follow the order of
        // words on the line.
        AudioClip clip{.name = std::string(reader.Word("a name")),
                       .file = folder / reader.Word("a file"),
                       .seconds = reader.Float("a length"),
                       .voices = reader.Int("a number of voices"),
                       .kind = ReadKind(reader)};
        std::vector<AudioClip>& takes = sounds[clip.name];
        // The new entry is already counted in the size: the third name gets 2, and its later takes
        // copy that.
        clip.sound = takes.empty() ? sounds.size() - 1 : takes.front().sound;
        if (clip.sound < firstSound) reader.Fail("another file already has a sound " + clip.name);
        takes.push_back(std::move(clip));
    }
}

const AudioClip* SoundLibrary::Find(std::string_view name) const {
    const auto found = sounds.find(name);
    if (found == sounds.end()) {
        Log::Error("There is no sound \"{}\"", name);
        return nullptr;
    }
    const std::vector<AudioClip>& takes = found->second;
    // The list is never empty, as ReadIndex adds a take to each entry it makes.
    return &takes[Random::Cosmetic().Range(0, static_cast<int>(takes.size()))];
}

}  // namespace ragtag
