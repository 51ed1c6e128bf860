/// Turns recipes into clips and scores into music, each with the index that the game reads.
#pragma once

#include "bake/sound/Programs.h"

namespace ragtag {

/// Writes `<folder>/<Name>.<take>.wav` for every recipe of the file, and `<folder>/clips.index`.
void BakeRecipes(const std::filesystem::path& file, const std::filesystem::path& folder,
                 const Programs& programs);

/// Writes `<folder>/<Name>.ogg`, which loops without a gap, and `<folder>/clips.index`.
void BakeScore(const std::filesystem::path& file, const std::filesystem::path& folder,
               const Programs& programs);

}  // namespace ragtag
