/// A widget that the kit has made: adjust it in a chain, put more widgets on it, and assign it to a field.
#pragma once

#include "content/screens/kit/Box.h"
#include "engine/ui/KeyFinger.h"
#include "game/framework/AndroidBackButton.h"
#include "game/ui/common/IdleMotion.h"

namespace ragtag {

/// Converts to a `Ref` of its `T`, of its `Entity` or of its `RectTransform`; `->` reaches the `T`.
template <class T>
class Piece : public Box {
public:
    explicit Piece(T& component) : Piece(component, component.GetEntity()) {}
    Piece(T& component, Entity& inside) : Box(component.GetEntity(), inside), component(&component) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    template <class U>
    requires(std::derived_from<T, U> || std::same_as<U, Entity> || std::same_as<U, RectTransform>)
    operator Ref<U>() const {
        if constexpr (std::derived_from<T, U>) {
            return Ref<U>(component);
        } else if constexpr (std::same_as<U, Entity>) {
            return GetEntity();
        } else {
            return RectOf(GetEntity());
        }
    }

    /// Adds a component to its entity and gives that component.
    template <class C, class... Args>
    C& Add(Args&&... args) const {
        return GetEntity().template Add<C>(std::forward<Args>(args)...);
    }

    Piece Named(std::string name) const { return Then(GetEntity().name = std::move(name)); }
    Piece Hidden() const {
        GetEntity().SetActive(false);
        return *this;
    }
    /// Measures its position from that point of the parent, which it then follows: `At(Anchor::TopLeft)`.
    Piece At(Vec2 anchor) const {
        RectOf(GetEntity()).SetAnchor(anchor);
        return *this;
    }
    Piece Stretched(Insets insets = {}) const {
        RectOf(GetEntity()).Stretch(insets);
        return *this;
    }
    Piece Scaled(float scale) const {
        GetEntity().SetLocalScale(scale);
        return *this;
    }
    Piece Rotated(float degrees) const {
        GetEntity().SetLocalRotation(degrees);
        return *this;
    }
    Piece Pulsing(float swell = 0.06f, float period = 1) const { return Then(Add<IdlePulse>(swell, period)); }
    Piece Bobbing(Vec2 reach = {0, 8}, float period = 2) const { return Then(Add<IdleBob>(reach, period)); }

    // Pictures and text.
    Piece Tinted(Color color) const { return Then(component->color = color); }
    /// The position is then the text's left, or right, end.
    Piece AlignLeft() const { return Aligned(TextAlign::Left, Anchor::Left); }
    Piece AlignRight() const { return Aligned(TextAlign::Right, Anchor::Right); }
    /// Dark text without an outline, for a light surface.
    Piece Plain() const {
        component->outline = component->drop = 0;
        return Tinted(Palette::Ink);
    }

    // Buttons. A handler is a method of the owner, or a lambda that dies with it.
    template <class Owner, class Fn>
    Piece OnClick(Owner& owner, Fn handler) const {
        component->onClick.Add(owner, std::move(handler));
        return *this;
    }
    /// The handler gets true at the press and false at the release.
    template <class Owner, class Fn>
    Piece OnHold(Owner& owner, Fn handler) const {
        component->onHold.Add(owner, std::move(handler));
        return *this;
    }
    Piece OnKey(Key key) const { return Then(Add<KeyHold>(key)); }
    Piece OnBackKey() const { return Then(Add<AndroidBackButton>()); }

private:
    Piece Then(const auto& /*done*/) const { return *this; }
    Piece Aligned(TextAlign align, Vec2 pivot) const {
        component->GetRect().SetPivot(pivot);
        return Then(component->align = align);
    }

    T* component;
};

}  // namespace ragtag
