/// The baked sounds and music by name. It reads their indexes only; the device loads the samples.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ragtag {

/// One take of a sound, or a piece of music.
struct AudioClip {
    enum class Kind {
        Effect,
        /// A warning: it is neither crowded out nor turned down by plain effects.
        Urgent,
        /// Streamed, one piece at a time, and always looping.
        Music
    };

    std::string name;
    std::string file;
    float seconds = 0;
    /// How many takes of this sound are heard at once; the newest win.
    int voices = 1;
    Kind kind = Kind::Effect;
    /// Numbers the sounds from 0; the takes of one share it.
    size_t sound = 0;
};

class SoundLibrary {
public:
    using Sounds = std::map<std::string, std::vector<AudioClip>, std::less<>>;

    /// Throws `AssetError` for a damaged index or a name that two files define.
    SoundLibrary();

    /// A random take. An unknown name gives null and logs an error, which fails any test that meets it.
    const AudioClip* Find(std::string_view name) const;
    const Sounds& All() const { return sounds; }

private:
    void ReadIndex(const std::string& file);

    Sounds sounds;
};

}  // namespace ragtag
