/// Sets rigs, skins and body animations on skeletal models, in the world and on screens alike.
#pragma once

#include "engine/skeleton/Skeleton.h"

namespace ragtag::MixSkinManager {

/// `rig` is a name such as "heroes/pistol". Whatever was playing stops.
inline void SetSkeletonDataAsset(Skeleton& model, std::string_view rig, std::string_view skinName) {
    model.SetRig(rig, skinName);
}

/// On track 0. `onComplete` runs after every pass. A name that the rig lacks does nothing.
inline void SetAnimation(Skeleton& model, std::string_view name, bool loop, float timeScale = 1,
                         Callback<> onComplete = {}) {
    model.Play(name, {.loop = loop, .speed = timeScale, .onComplete = std::move(onComplete)});
}

inline void SetSkinSkeleton(Skeleton& model, std::string_view name) { model.SetSkin(name); }
inline void SetSkinSkeletonGraphic(Skeleton& model, std::string_view name) { model.SetSkin(name); }
inline void SetSkinMixSkeleton(Skeleton& model, const std::vector<std::string>& names) {
    model.SetSkins(std::vector<std::string_view>(names.begin(), names.end()));
}

inline void SetTimeScaleCurrentAnim(Skeleton& model, float value) { model.SetSpeed(0, value); }
inline bool HasAnimation(const Skeleton& model, std::string_view name) { return model.HasAnimation(name); }
inline bool IsCurrentAnimation(const Skeleton& model, std::string_view name) {
    return !name.empty() && model.CurrentAnimation() == name;
}

}  // namespace ragtag::MixSkinManager
