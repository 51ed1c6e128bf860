/*
 * Hands each message to the main thread, where a single named routine fades the panel in, holds it
 * and fades it out.
 */
#include "game/ui/common/ToastMgr.h"

#include "engine/core/MainThread.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIText.h"

namespace ragtag {
namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void ToastMgr::Show(std::string text, float seconds) {
    MainThread::Post([text = std::move(text), seconds] {
        if (Exists()) Instance().RestartRoutine("Present", Instance().Present(text, seconds));
    });
}

Routine ToastMgr::Present(std::string text, float seconds) {
    panel->SetActive(true);
    toastText->SetText(std::move(text));
    for (float age = 0; age < seconds; age += Time::RealDelta()) {
        // The nearer end sets the fade: 0.1 seconds after the start or before the end gives 0.5.
        panel->alpha = Clamp01(std::min(age, seconds - age) / FadeSeconds);
        co_await NextFrame();
    }
    panel->SetActive(false);
}

}  // namespace ragtag
