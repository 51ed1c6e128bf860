/// A short message that shows for a moment above everything else, where its layout puts it.
#pragma once

#include <string>

#include "game/framework/Singletons.h"

namespace ragtag {

class CanvasGroup;
class UIText;

class ToastMgr : public SingletonComponent<ToastMgr> {
public:
    Ref<UIText> toastText;
    Ref<CanvasGroup> panel;

    static constexpr float ShownSeconds = 2.4f;

    /// Any thread may call this. The message appears in the next frame and replaces the one before.
    static void Show(std::string text, float seconds = ShownSeconds);

private:
    Routine Present(std::string text, float seconds);
};

}  // namespace ragtag
