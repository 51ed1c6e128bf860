/// A live hero on a screen, in any skin.
#pragma once

#include "engine/scene/Entity.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/UIImage.h"

namespace ragtag {

class AudioSource;

class HeroFigure : public Component {
public:
    Ref<SkeletonGraphic> skeleton;
    /// The flames on the helmet of Rook's last skin, which the rig does not carry.
    Ref<UIImage> AKHead;

    /// Loads the hero's rig in that skin, and lets it idle.
    void Show(int id, int skin);
    /// Changes the skin alone, in mid-animation.
    void SetSkin(int skin);
    void SetTint(Color color);

    void Idle();
    /// Plays the hero's party piece once and then calls `then`. False, and it only idles, when it has none.
    bool ShowOff(Callback<> then);
    /// Plays the animation that many times over, then calls `then`.
    void Repeat(std::string_view animation, int passes, Callback<> then);
    /// Plays the hero's greeting on the source.
    void Speak(AudioSource& source) const;

private:
    int heroId = 0;
    int passesLeft = 0;
};

}  // namespace ragtag
