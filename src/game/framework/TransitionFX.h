/// The curtain that covers the screen while a scene or a level loads.
#pragma once

#include "engine/core/Callback.h"
#include "game/framework/Singletons.h"

namespace ragtag {

class CanvasGroup;

/// It runs in real time and takes every tap from the moment it starts to close.
class TransitionFX : public SingletonComponent<TransitionFX> {
public:
    static constexpr float FadeSeconds = 0.35f;

    Ref<CanvasGroup> curtain;
    /// On the curtain. It goes as soon as the curtain starts to lift, so that it never shows through a popup
    /// that opens meanwhile.
    Ref<Entity> logo;
    /// False from `StartFade` until the screen is uncovered again.
    bool fadeDone = true;

    /// Covers the screen, then calls back.
    void StartFade(Callback<> callback = {});
    /// Uncovers the screen, then calls back.
    void EndFade(Callback<> callback = {});

private:
    Routine FadeTo(float alpha);
    Routine TransitionMaskIn();
    Routine TransitionMaskOut();
    void EndStartFadeAction();
    void EndFadeAction();

    Callback<> endStartFadeAction;
    Callback<> endEndFadeAction;
};

}  // namespace ragtag
