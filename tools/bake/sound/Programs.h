/// Runs the programs that make the audio: sox, abc2midi and FluidSynth.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Samples.h"

namespace ragtag {

using Words = std::vector<std::string>;

/// Every operation throws std::runtime_error with the program's own words when it complains, so a
/// clipped effect or a bar of the wrong length stops the build.
class Programs {
public:
    /// `scratch` is a folder for intermediate files; it is removed with this object.
    Programs(std::filesystem::path scratch, std::filesystem::path soundFont);
    ~Programs();

    /// Mono samples from a chain of sox effects that begins with `synth`.
    Samples Synthesize(const Words& effects) const;
    /// Mono samples through a chain of sox effects.
    Samples Process(const Samples& samples, const Words& effects) const;
    /// An ABC tune played on the sound font, as interleaved stereo.
    Samples Perform(const std::string& abc) const;
    /// Writes 16-bit audio in the format that the file's extension names.
    void Encode(const Samples& samples, int channels, const std::filesystem::path& file) const;

private:
    void Run(const Words& command) const;
    std::string Scratch(const char* name) const { return scratch / name; }

    std::filesystem::path scratch;
    std::filesystem::path soundFont;
};

/// The whole of a file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace ragtag
