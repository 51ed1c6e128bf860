/// Reads a file of sound recipes; docs/assets.md describes the format.
#pragma once

#include "bake/sound/Programs.h"

namespace ragtag {

struct RecipeLayer {
    std::string place;  ///< "file:line", for errors.
    std::vector<float> starts;
    float decibels = 0;
    Words words;  ///< The source and its effects, with definitions expanded.
};

struct Recipe {
    std::string place;
    std::string name;
    float level = -20;
    std::vector<float> takeSpeeds = {1};
    int voices = 3;
    bool urgent = false;
    float loopOverlap = 0;
    std::vector<RecipeLayer> layers;
    Words mixEffects;
};

/// Throws std::runtime_error with file, line and reason.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

/// Replaces each `{a|b|c}` with the choice of one take.
Words ChooseForTake(Words words, size_t take);

}  // namespace ragtag
