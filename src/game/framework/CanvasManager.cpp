/*
 * Builds screens from prefabs by path, shows them on one of four layers and parks closed ones for
 * reuse. Push takes an idle instance or makes one, gives it a place in its layer's list, then
 * activates and initialises it. PopSelf takes it out of that list and destroys or caches it. The
 * lists and signals belong to the application, while the containers belong to the component, so
 * OnCreate has to run before the first Push.
 */
#include "game/framework/CanvasManager.h"

#include <map>
#include <ranges>

#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ragtag {
namespace {

// Indexed by the value of eUILayer, so the entries must keep that enum's order.
constexpr std::array LayerOrders{CanvasOrder::Background, CanvasOrder::Menu, CanvasOrder::Popup,
                                 CanvasOrder::AlwaysOnTop};

using Screens = std::vector<Ref<BaseUIMenu>>;

struct ScreenStack {
    std::string DefaultDataPath{GlobalUIInfo::UIDefaultPath};
    // Idle screens by the path given to Push, without the folder. One path can have several, since
    // pushing it while its screen is open builds another instance.
    std::map<std::string, Screens> UICached;
    /// Oldest first.
    std::array<Screens, EnumCount<eUILayer>> OpenedUIStack;
    Signal<BaseUIMenu&> pushed;
    Signal<BaseUIMenu&> popped;
};

ScreenStack& Stack() { return AppLocal<ScreenStack>(); }

/// The lists outlive the scene, and its screens do not.
Screens& Living(Screens& screens) {
    // A destroyed screen reads as null. Dropping those at each access lets callers trust size()
    // and back().
    std::erase(screens, nullptr);
    return screens;
}

Screens& Opened(eUILayer layer) { return Living(Stack().OpenedUIStack[static_cast<size_t>(layer)]); }
Screens& Cached(std::string_view path) { return Living(Stack().UICached[std::string(path)]); }

Entity& AddFullScreen(Entity& parent, std::string_view name) {
    Entity& child = parent.AddChild(std::string(name));
    child.Add<RectTransform>().Stretch();
    return child;
}

}  // namespace

void CanvasManager::OnCreate() {
    Entity& canvas = GetEntity();
    if (!canvas.Get<Canvas>()) {
        canvas.Add<RectTransform>().Stretch();
        canvas.Add<Canvas>();
    }
    Entity& root = AddFullScreen(canvas, "UI");
    AddFullScreen(canvas, "Ads");
    for (size_t i = 0; i < layerContainers.size(); ++i) {
        layerContainers[i] = AddFullScreen(root, EnumNames<eUILayer>[i]);
        layerContainers[i]->Add<Canvas>(LayerOrders[i]);
    }
}

void CanvasManager::OnFrame() {
    // Real time, so the count goes on while the game is paused. A menu that lies under a newer one
    // gets none.
    if (BaseUIMenu* menu = GetCurrentMenuByLayer(eUILayer::Menu)) menu->UpdateActiveTime(Time::RealDelta());
}

void CanvasManager::Init(std::string_view folder, std::string_view firstMenu, const UIArgs& args) {
    Stack().DefaultDataPath = folder;
    Push(firstMenu, args);
}

BaseUIMenu& CanvasManager::TakeIdle(std::string_view path) {
    if (Screens& idle = Cached(path); !idle.empty()) {
        BaseUIMenu& menu = *idle.back();
        // Leaves the cache at once, so that a nested push of the same path cannot take the same
        // instance.
        idle.pop_back();
        return menu;
    }
    // A screen's layer is only known once it is built.
    const auto& containers = I().layerContainers;
    // With the default folder, "Popup/WinPopup" loads "Prefabs/UI/Popup/WinPopup". It stays
    // inactive, so it can move from the first container to its own before it is shown.
    Entity& entity =
        Prefabs::InstantiateInactive(Stack().DefaultDataPath + std::string(path), *containers.front());
    BaseUIMenu& menu = *Ref(entity.Get<BaseUIMenu>());
    entity.SetParent(*containers[static_cast<size_t>(menu.UILayer)]);
    // PopSelf files the closed screen under this key, and IsPopupShow compares it.
    menu.UIIdentifier = path;
    return menu;
}

BaseUIMenu& CanvasManager::Push(std::string_view path, const UIArgs& args) {
    BaseUIMenu& menu = TakeIdle(path);
    // Comes after TakeIdle, which throws for an unknown path, so a wrong path closes no popup.
    if (menu.UILayer == eUILayer::Menu) PopAllLayer(eUILayer::Popup);

    // Takes its place before any of its code runs, so that a screen which it opens in turn lies above it.
    Screens& opened = Opened(menu.UILayer);
    const size_t place = opened.size();
    menu.GetEntity().SetAsLastSibling();
    menu.SetActive(true);
    // With one screen open, place is 1. If activation opens another on this layer, that one sits
    // at 1 and moves to 2 here. The minimum covers screens that closed meanwhile and left the list
    // shorter than place.
    opened.emplace(opened.begin() + static_cast<ptrdiff_t>(std::min(place, opened.size())), menu);
    menu.Init(args);
    menu.ResetActiveTime();
    Stack().pushed(menu);
    return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
    // Null, or a layer with nothing open, counts as already closed: true, and no signal.
    if (!menu || Opened(menu->UILayer).empty()) return true;
    if (std::erase(Opened(menu->UILayer), menu) == 0) return false;
    if (destroy) {
        menu->GetEntity().Destroy();
    } else {
        menu->SetActive(false);
        // Filed only after deactivation, so code that runs while the screen closes and pushes the
        // same path gets another instance.
        Cached(menu->UIIdentifier).emplace_back(menu);
    }
    Stack().popped(*menu);
    return true;
}

void CanvasManager::PopAllLayer(eUILayer layer) {
    // A copy, because each Pop can change the open list. Screens opened during the loop are not in
    // it and stay, and one destroyed meanwhile reads as null.
    const Screens screens = Opened(layer);
    for (BaseUIMenu* menu : std::views::reverse(screens)) {
        if (menu) menu->Pop();
    }
}

void CanvasManager::ClearAllUI() {
    PopAllLayer(eUILayer::Popup);
    PopAllLayer(eUILayer::Menu);
    // Last, since the pops above may have just put screens into the cache.
    Stack().UICached.clear();
}

bool CanvasManager::IsPopupShow(std::string_view identifier) {
    return std::ranges::any_of(Opened(eUILayer::Popup),
                               [&](const BaseUIMenu* menu) { return menu->UIIdentifier == identifier; });
}

int CanvasManager::GetUIStackCount(eUILayer layer) { return static_cast<int>(Opened(layer).size()); }

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
    return Opened(layer).empty() ? nullptr : Opened(layer).back().Get();
}

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer startLayer) {
    BaseUIMenu* menu = GetCurrentMenuByLayer(startLayer);
    // Steps down a layer at a time: with only a menu open, AlwaysOnTop and Popup give null and
    // Menu answers. Background returns even null, which ends the recursion before the offset
    // leaves the enum.
    return menu || startLayer == eUILayer::Background ? menu : GetCurrentMenu(EnumOffset(startLayer, -1));
}

Signal<BaseUIMenu&>& CanvasManager::EventOnMenuPushed() { return Stack().pushed; }
Signal<BaseUIMenu&>& CanvasManager::EventOnMenuPopped() { return Stack().popped; }

}  // namespace ragtag
