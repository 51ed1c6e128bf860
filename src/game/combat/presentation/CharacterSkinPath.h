/// How the skins of squad members and of their corpses are named.
#pragma once

#include <string>

namespace ragtag::CharacterSkinPath {

inline constexpr const char* CharacterPath = "B";
/// Followed by a weapon prefix and the skin id.
inline constexpr const char* CharacterDeadPath = "skin/";

/// The live model's skin: "B2" for 2.
inline std::string SkinName(int skinId) { return CharacterPath + std::to_string(skinId); }

}  // namespace ragtag::CharacterSkinPath
