/*
 * Both fades run under the name "Fade", so a new one takes over from the one under way and goes on
 * from the curtain's present alpha.
 */
#include "game/framework/TransitionFX.h"

#include "engine/ui/Canvas.h"

namespace ragtag {

void TransitionFX::StartFade(Callback<> callback) {
    fadeDone = false;
    endStartFadeAction = std::move(callback);
    RestartRoutine("Fade", TransitionMaskIn());
}

void TransitionFX::EndFade(Callback<> callback) {
    endEndFadeAction = std::move(callback);
    RestartRoutine("Fade", TransitionMaskOut());
}

Routine TransitionFX::FadeTo(float alpha) {
    do {
        co_await NextFrame();
        // A full fade takes 0.35 seconds, a half-done one less. The last move lands exactly on the
        // target, which ends the loop.
        curtain->alpha = MoveTowards(curtain->alpha, alpha, Time::RealDelta() / FadeSeconds);
    } while (curtain->alpha != alpha);
}

Routine TransitionFX::TransitionMaskIn() {
    curtain->SetActive(true);
    logo->SetActive(true);
    curtain->blocksRaycasts = true;
    co_await FadeTo(1);
    EndStartFadeAction();
}

Routine TransitionFX::TransitionMaskOut() {
    curtain->blocksRaycasts = false;
    logo->SetActive(false);
    co_await FadeTo(0);
    curtain->SetActive(false);
    EndFadeAction();
}

// The member is emptied before the call, so a callback that starts another fade can store a new
// one.
void TransitionFX::EndStartFadeAction() { std::exchange(endStartFadeAction, {})(); }

void TransitionFX::EndFadeAction() {
    fadeDone = true;
    std::exchange(endEndFadeAction, {})();
}

}  // namespace ragtag
