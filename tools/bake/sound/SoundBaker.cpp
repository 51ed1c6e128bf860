/*
 * Renders recipes and scores and writes the finished clips with an index line for each. For a
 * recipe, RecipeRenderer makes or reuses the layers, mixes them at their start times, runs the mix
 * through its effects and sets the final level. It keeps finished first takes so that a later
 * recipe can build on an earlier one; recipes must therefore be rendered in file order. A score is
 * played whole, folded into a loop of its stated length and levelled.
 */
#include "bake/sound/SoundBaker.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "bake/sound/Recipe.h"

namespace ragtag {
namespace {

namespace fs = std::filesystem;

/// Room for effects that boost: sox clips between one effect and the next.
constexpr float headroomDecibels = -24;
/// How long the last notes of a score may ring on into its next pass.
constexpr double longestRingSeconds = 8;

/// Runs `work`, and puts `place` before the reason of any failure.
template <class Work>
auto At(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(place + ": " + error.what());
    }
}

void WriteIndexLine(std::ostream& index, const std::string& name, const fs::path& file, size_t frames,
                    int voices, const char* kind) {
    // Frames, not samples, count here, so a stereo caller passes half the vector's size: 22050
    // frames last 0.5 s.
    index << name << ' ' << file.filename().string() << ' ' << static_cast<double>(frames) / sampleRate << ' '
          << voices << ' ' << kind << '\n';
}

class RecipeRenderer {
public:
    explicit RecipeRenderer(const Programs& programs) : programs(programs) {}

    Samples Render(const Recipe& recipe, size_t take) {
        Samples mix;
        for (const RecipeLayer& layer : recipe.layers) {
            // The level is set on a copy after the cache lookup, so layers that differ only in
            // level share one rendering.
            const Samples samples = At(layer.place, [&] {
                return WithPeak(Layer(ChooseForTake(layer.words, take)), layer.decibels);
            });
            for (float start : layer.starts) AddAt(mix, samples, SampleCount(start));
        }
        mix = At(recipe.place, [&] { return Finish(recipe, take, mix); });
        // Stored after Finish, so "from" takes up the sound with its effects and level already
        // applied.
        if (take == 0) firstTakes[recipe.name] = mix;
        return mix;
    }

private:
    Samples Finish(const Recipe& recipe, size_t take, Samples mix) const {
        Words effects = ChooseForTake(recipe.mixEffects, take);
        // The high-pass takes out the offset that distortion and lopsided waves leave behind.
        effects.insert(effects.end(), {"highpass", "30", "speed", std::to_string(recipe.takeSpeeds[take])});
        mix = programs.Process(WithPeak(mix, headroomDecibels), effects);
        if (recipe.loopOverlap > 0)
            CrossFadeEnds(mix, SampleCount(recipe.loopOverlap));
        else
            TrimTail(mix);
        // A wanted level of -20 and a measured one of -26 give a gain of 6 decibels. Amplify may
        // round peaks off, so the result can end up a little quieter.
        Amplify(mix, recipe.level - Loudness(mix));
        return mix;
    }

    /// Takes and sounds share many layers, and each is made only once.
    const Samples& Layer(const Words& words) {
        // The key is the word list after choices are made, so takes share a layer only when their
        // words agree. References into a map stay valid when more is added.
        if (!layers.contains(words)) layers.emplace(words, MakeLayer(words));
        return layers.at(words);
    }

    Samples MakeLayer(const Words& words) const {
        // Skips the words that describe the source: two for "from" and a name, four for "play"
        // with its program, tempo and notes.
        const auto through = [&](const Samples& source, size_t firstEffect) {
            return programs.Process(WithPeak(source, headroomDecibels),
                                    {words.begin() + firstEffect, words.end()});
        };
        if (words[0] == "synth") return programs.Synthesize(words);
        if (words[0] == "from" && words.size() >= 2 && firstTakes.contains(words[1]))
            return through(firstTakes.at(words[1]), 2);
        if (words[0] == "play" && words.size() >= 4) {
            // Note lengths count in sixteenths, the tempo in quarters per minute. K:C closes the
            // ABC header, so the notes must follow it.
            Samples notes =
                StereoToMono(programs.Perform("X:1\nM:none\nL:1/16\nQ:1/4=" + words[2] +
                                              "\nK:C\n%%MIDI program " + words[1] + "\n" + words[3] + "\n"));
            TrimTail(notes);
            return through(notes, 4);
        }
        throw std::runtime_error("a layer begins with synth, with play, or with from and an earlier sound");
    }

    const Programs& programs;
    std::map<Words, Samples> layers;
    std::map<std::string, Samples> firstTakes;
};

/// The number that follows `key` at the start of one of the score's lines.
double ScoreNumber(const std::string& abc, const std::string& key) {
    // The newline before the key ties it to the start of a line; the very first line of the text
    // is never matched.
    const size_t at = abc.find("\n" + key);
    double number = 0;
    if (at == std::string::npos || !(std::istringstream(abc.substr(at + 1 + key.size())) >> number))
        throw std::runtime_error("it lacks a line \"" + key + "<number>\"");
    return number;
}

Samples RenderLoop(const std::string& abc, const Programs& programs) {
    // 64 beats at 120 a minute make 32 s.
    const double seconds = ScoreNumber(abc, "%%ragtag beats ") * 60 / ScoreNumber(abc, "Q:1/4=");
    Samples stereo = programs.Perform(abc);
    const double played = static_cast<double>(stereo.size() / 2) / sampleRate;
    // Stated as what must hold and then negated, so a tempo of zero, which gives an infinite or
    // undefined length, fails too.
    if (!(seconds > 0 && played >= seconds && played <= seconds + longestRingSeconds))
        throw std::runtime_error("it plays for " + std::to_string(played) +
                                 " s, which does not match its beats");
    // Twice the frame count, as left and right alternate.
    WrapTail(stereo, 2 * SampleCount(seconds));
    Amplify(stereo, static_cast<float>(ScoreNumber(abc, "%%ragtag level ")) - Loudness(StereoToMono(stereo)));
    return stereo;
}

}  // namespace

void BakeRecipes(const fs::path& file, const fs::path& folder, const Programs& programs) {
    RecipeRenderer renderer(programs);
    std::ostringstream index;
    for (const Recipe& recipe : ReadRecipes(file)) {
        for (size_t take = 0; take < recipe.takeSpeeds.size(); ++take) {
            const Samples samples = renderer.Render(recipe, take);
            const fs::path clip = folder / (recipe.name + "." + std::to_string(take + 1) + ".wav");
            At(recipe.place, [&] { programs.Encode(samples, 1, clip); });
            WriteIndexLine(index, recipe.name, clip, samples.size(), recipe.voices,
                           recipe.urgent ? "urgent" : "effect");
        }
    }
    // Written last, so a bake that throws on the way writes no index.
    std::ofstream(folder / "clips.index") << index.str();
}

void BakeScore(const fs::path& file, const fs::path& folder, const Programs& programs) {
    At(file.string(), [&] {
        const Samples stereo = RenderLoop(ReadFile(file), programs);
        const fs::path track = folder / file.filename().replace_extension(".ogg");
        programs.Encode(stereo, 2, track);
        std::ofstream index(folder / "clips.index");
        WriteIndexLine(index, file.stem(), track, stereo.size() / 2, 1, "music");
    });
}

}  // namespace ragtag
