/// How every popup and panel opens and closes: it fades and springs in real time, behind a tap blocker.
#pragma once

#include "engine/scene/Entity.h"

namespace ragtag {

class BaseUIComp;
class CanvasGroup;

/// Opens each time it is enabled. The game closes it through `BaseUIComp::Close`.
class PopupAnimation : public Component {
public:
    static constexpr float OpenSeconds = 0.28f;
    static constexpr float CloseSeconds = 0.16f;

    Ref<BaseUIComp> owner;
    Ref<CanvasGroup> canvasGroup;
    Ref<Entity> blockClickObj;
    /// The part that springs; the dimming behind it only fades.
    Ref<Entity> panel;

    void Close();
    bool IsClosing() const { return closing; }

    void OnEnable() override;
    void OnDisable() override { closing = false; }

private:
    Routine OpenPopup();
    Routine ClosePopup();
    void Block(bool blocked);
    void Pose(float alpha, float scale);

    bool closing = false;
};

}  // namespace ragtag
