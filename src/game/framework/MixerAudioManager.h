/// Sets the mixer's three groups from volumes between 0 and 1.
#pragma once

#include "engine/scene/Component.h"

namespace ragtag {

/// 1 and above give 0 dB; 0 and below give -80 dB.
class MixerAudioManager : public Component {
public:
    void ChangeMasterVolume(float volume);
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
};

}  // namespace ragtag
