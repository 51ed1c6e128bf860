/// The screen stack: opens screens by resource path on four layers and keeps closed ones for reuse.
#pragma once

#include <array>

#include "engine/core/Callback.h"
#include "game/framework/BaseUIMenu.h"
#include "game/framework/GlobalUIInfo.h"

namespace ragtag {

class CanvasManager : public SingletonMono<CanvasManager> {
public:
    /// Sets the folder that screens are found in and opens the first menu.
    static void Init(std::string_view folder, std::string_view firstMenu, const UIArgs& args = {});

    /// Opens the screen on top of its layer; a menu closes every popup first. Throws for an unknown path.
    static BaseUIMenu& Push(std::string_view path, const UIArgs& args = {});
    /// False when other screens of its layer are open but this one is not.
    static bool PopSelf(BaseUIMenu* menu, bool destroy);
    /// The newest first.
    static void PopAllLayer(eUILayer layer);
    /// Before a scene load: closes the popups and menus and forgets the closed screens.
    static void ClearAllUI();

    static bool IsPopupShow() { return GetUIStackCount(eUILayer::Popup) > 0; }
    static bool IsPopupShow(std::string_view identifier);
    static int GetUIStackCount(eUILayer layer);
    static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
    /// The newest screen of the highest layer, at or below this one, that has any.
    static BaseUIMenu* GetCurrentMenu(eUILayer startLayer = eUILayer::AlwaysOnTop);

    static Signal<BaseUIMenu&>& EventOnMenuPushed();
    static Signal<BaseUIMenu&>& EventOnMenuPopped();

    void OnCreate() override;
    void OnFrame() override;

private:
    static BaseUIMenu& TakeIdle(std::string_view path);

    std::array<Ref<Entity>, EnumCount<eUILayer>> layerContainers;
};

}  // namespace ragtag
