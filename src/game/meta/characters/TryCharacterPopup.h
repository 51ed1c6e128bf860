/// Before a level: lends a hero who is not owned for that level, in exchange for an ad.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/framework/BaseUIMenu.h"

namespace ragtag {

class AudioSource;
class HeroFigure;

/// Its arguments are the hero's id and a `Callback<>`, which runs once it has closed, whatever was chosen.
class TryCharacterPopup : public BaseUIMenu {
public:
    Ref<Button> closeButton;
    Ref<Button> tryButton;
    Ref<AudioSource> audioSource;
    Ref<UIText> nameText;
    Ref<HeroFigure> figure;

    void Init(const UIArgs& args) override;
    void OnStart() override;
    void OnEnable() override;

    void TryCharacter();
    void CloseButtonClick();
    /// Presents the same hero again from the start.
    void SetupData() { SetSkeletonAsset(characterIndex); }
    void StopAudioClip();

private:
    void SetSkeletonAsset(int id);
    void SetAnimationCharacter();
    void RestBetweenShows();
    Routine ShowCloseButtonLater();

    /// The hero's id.
    int characterIndex = 0;
    Callback<> actionClose;
};

}  // namespace ragtag
