/// The bases of screens and of the panels inside them.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "game/framework/Singletons.h"

namespace ragtag {

/// Back to front.
RAGTAG_ENUM(eUILayer, Background, Menu, Popup, AlwaysOnTop)

/// What a screen is opened with: `Push(path, {3})`, read as `args.At<int>(0)`.
class UIArgs {
public:
    UIArgs() = default;
    UIArgs(std::initializer_list<std::any> values) : values(values) {}

    size_t Size() const { return values.size(); }
    /// Throws when the argument is missing or not exactly a `T`.
    template <class T>
    T At(size_t index) const {
        return std::any_cast<T>(values.at(index));
    }

private:
    std::vector<std::any> values;
};

/// A screen or a panel. With a `PopupAnimation` beside it, which the kit's frames add, it pops up by itself
/// each time it is enabled and takes no taps while it opens or closes.
class BaseUIComp : public Component {
public:
    /// Plays the closing animation, if there is one, then calls `OnClosed`. A second call meanwhile is
    /// ignored.
    void Close();
    bool IsClosing() const;

    /// The opening animation has ended.
    virtual void OnOpened() {}
    /// The closing animation has ended. An override calls its base, which hides the panel or pops the screen.
    virtual void OnClosed() { SetActive(false); }
};

/// A screen of the `CanvasManager`. It is kept when it closes, so it resets itself in `OnEnable` or `Init`.
/// The back key reaches it only through an `AndroidBackButton` on its way back.
class BaseUIMenu : public BaseUIComp {
public:
    eUILayer UILayer = eUILayer::Menu;
    /// The path that it was pushed by.
    std::string UIIdentifier;
    /// Real seconds as the top menu since it was pushed.
    float MenuActiveTime = 0;

    /// On every push, after `OnEnable`.
    virtual void Init(const UIArgs& /*args*/) {}
    /// Closes at once, without the animation.
    virtual void Pop();

    void OnClosed() override { Pop(); }
    void UpdateActiveTime(float seconds) { MenuActiveTime += seconds; }
    void ResetActiveTime() { MenuActiveTime = 0; }
};

/// A screen that is reached through `T::I()`. An override of `OnCreate` calls its base first.
template <class T>
class SingletonUI : public ManualSingletonMono<T, BaseUIMenu> {};

}  // namespace ragtag
