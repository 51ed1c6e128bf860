#include "game/ui/common/ToastMgr.h"

#include "engine/core/MainThread.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/framework/CanvasManager.h"

namespace ragtag {
namespace {

constexpr float ShownSeconds = 2.4f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void ToastMgr::Show(std::string text) {
    MainThread::Post([text = std::move(text)] {
        if (Exists()) Instance().RestartRoutine("Present", Instance().Present(text));
    });
}

Routine ToastMgr::Present(std::string text) {
    panel->SetActive(true);
    toastText->SetText(std::move(text));
    for (float age = 0; age < ShownSeconds; age += Time::RealDelta()) {
        // A popup may open or close while it shows.
        RectOf(*panel).SetAnchoredPosition(CanvasManager::IsPopupShow() ? placeOverPopup : place);
        panel->alpha = Clamp01(std::min(age, ShownSeconds - age) / FadeSeconds);
        co_await NextFrame();
    }
    panel->SetActive(false);
}

}  // namespace ragtag
