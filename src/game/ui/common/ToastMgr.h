/// A short message that shows for a moment above everything else.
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
    /// Its anchored places: below the top row of a screen, and, while a popup is open, in the top row
    /// beside the counters, since a popup's title ribbon lies just below that row.
    Vec2 place;
    Vec2 placeOverPopup;

    static constexpr float ShownSeconds = 2.4f;

    /// Any thread may call this. The message appears in the next frame and replaces the one before.
    static void Show(std::string text, float seconds = ShownSeconds);

private:
    Routine Present(std::string text, float seconds);
};

}  // namespace ragtag
