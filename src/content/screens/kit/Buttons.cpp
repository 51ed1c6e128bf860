/// The kit's buttons and switches.
#include "content/screens/kit/Piece.h"
#include "engine/render/Sprite.h"
#include "game/framework/ButtonSound.h"

namespace ragtag {
namespace {

/// A face's lit top ends above its shaded lip, so what stands on it sits this much above the middle.
constexpr float Lift = 6;
// Kept free at both ends of a button, so captions subtract it twice.
constexpr float SideMargin = 22;

// Makes two nested entities: the outer one has the name, the button component and the sound, and
// the inner "Face" holds all that is seen. `T` needs a `face` field, which `Button` and `Toggle`
// both have.
template <class T>
Piece<T> AddButton(const Box& parent, std::string name, Vec2 position, Vec2 size) {
    const Panel area = parent.Group(std::move(name), position, size);
    const Panel face = area.Fill("Face");
    auto& button = area.Add<T>();
    button.face = face;
    // A switch shows what its screen tells it to, not the sound setting.
    area.Add<ButtonSound>().isVibrate = true;
    // Passing the face as the inside makes later widgets children of it, so they move along when
    // it sinks.
    return {button, face.GetEntity()};
}

// Puts the image on the face itself, so that widgets added to the button lie over it. The surface
// needs a sprite in grey as well as in the given tone, because both are looked up at once.
Piece<Button> Skinned(Piece<Button> button, std::string_view surface, Tone tone) {
    button->background = button.Inside().Add<UIImage>();
    button->background->sprite = &ToneSprite(surface, tone);
    button->disabledSprite = &ToneSprite(surface, Tone::Grey);
    return button;
}

/// Captions grow with their button, up to a size that suits the largest.
Piece<UIText> AddCaption(const Box& button, std::string label, Vec2 position, Vec2 room) {
    // Replaces the size that came with `TextStyle::Large`: a room 100 high gives 43, and from
    // about 196 on the size stays at 84. The width given to the label still limits long words.
    constexpr float largest = 84;
    const auto caption = button.Label(std::move(label), TextStyle::Large, position, room.x).Named("Caption");
    caption->fontSize = std::min(room.y * 0.43f, largest);
    return caption;
}

// With a label, the price moves down and shrinks to make room; without one, it stands alone at the
// usual lift. The currency is both the icon's name and a part of the button's name, as in "BUY
// diamond".
Piece<Button> PriceButton(const Box& parent, std::string_view currency, Tone tone, std::string label,
                          Vec2 position, Vec2 size) {
    const bool hasLabel = !label.empty();
    const std::string name = hasLabel ? fmt::format("{} {}", label, currency) : std::string(currency);
    const auto button = Skinned(parent.BareButton(name, position, size), "button", tone);
    if (hasLabel)
        AddCaption(button, std::move(label), {0, size.y * 0.24f}, {size.x - 2 * SideMargin, size.y * 0.6f});
    // The second limit is for narrow buttons, where the height alone would let the price grow too
    // wide. A labelled 460 by 130 button gets min(48.1, 92) = 48.1, and an unlabelled one of 306
    // by 98 gets min(45.08, 61.2) = 45.08.
    const float priceSize = std::min(size.y * (hasLabel ? 0.37f : 0.46f), size.x * 0.2f);
    // The cast passes a computed size through a parameter meant for the named styles; `Label`
    // turns it back into a number. Any fraction is lost if the enum is based on integers, as all
    // enums are, so 48.1 becomes 48.
    button.Price(currency, {0, hasLabel ? -size.y * 0.12f : Lift}, static_cast<TextStyle>(priceSize));
    return button;
}

}  // namespace

Piece<Button> Box::BareButton(std::string name, Vec2 position, Vec2 size) const {
    return AddButton<Button>(*this, std::move(name), position, size);
}

Piece<Button> Box::TextButton(std::string label, Vec2 position, Tone tone, Vec2 size) const {
    // The label is copied for the name first and moved into the caption after; the other order
    // would leave the button without a name.
    const auto button = Skinned(BareButton(label, position, size), "button", tone);
    AddCaption(button, std::move(label), {0, Lift}, {size.x - 2 * SideMargin, size.y});
    return button;
}

Piece<Button> Box::CoinButton(std::string label, Vec2 position, Vec2 size) const {
    return PriceButton(*this, "coin", Tone::Green, std::move(label), position, size);
}

Piece<Button> Box::DiamondButton(std::string label, Vec2 position, Vec2 size) const {
    return PriceButton(*this, "diamond", Tone::Cyan, std::move(label), position, size);
}

Piece<Button> Box::AdButton(std::string label, Vec2 position, Vec2 size) const {
    return IconTextButton("video", std::move(label), position, Tone::Orange, size);
}

Piece<Button> Box::IconTextButton(std::string_view icon, std::string label, Vec2 position, Tone tone,
                                  Vec2 size) const {
    const auto button = Skinned(BareButton(label, position, size), "button", tone);
    const float iconSize = size.y * 0.56f;
    // The icon with a gap of 12. The caption is narrowed by this much and moved right by half of
    // it, which centres it in the rest. For 460 by 130 the icon is 72.8, its room 84.8, and the
    // caption 331.2 wide and 42.4 right of the middle.
    const float iconRoom = iconSize + 12;
    button.Icon(icon, {SideMargin + iconSize / 2, Lift}, iconSize).Named("Symbol").At(Anchor::Left);
    AddCaption(button, std::move(label), {iconRoom / 2, Lift}, {size.x - iconRoom - 2 * SideMargin, size.y});
    return button;
}

// Has no skin, and therefore no grey sprite to change to when it is disabled.
Piece<Button> Box::LinkButton(std::string label, Vec2 position) const {
    constexpr Vec2 size{340, 76};
    const auto button = BareButton(label, position, size);
    button.Label(std::move(label), TextStyle::Body, {}, size.x).Named("Caption").Tinted(Palette::Pale);
    return button;
}

Piece<Button> Box::IconButton(std::string_view icon, Vec2 position, Tone tone, float size) const {
    const auto button = Skinned(BareButton(std::string(icon), position, {size, size}), "button", tone);
    // The lift shrinks with buttons smaller than 100, where a full 6 would look off centre: a size
    // of 50 lifts the icon by 3.
    button.Icon(icon, {0, std::min(Lift, size * 0.06f)}, size * 0.62f).Named("Symbol");
    return button;
}

Piece<Button> Box::RoundButton(std::string_view icon, Vec2 position, Tone tone, float size) const {
    const auto button = Skinned(BareButton(std::string(icon), position, {size, size}), "round", tone);
    button.Icon(icon, {0, size * 0.03f}, size * 0.6f).Named("Symbol");
    return button;
}

Piece<Button> Box::CloseButton() const {
    // The offset counts from the top right corner, since `At` moves the anchor there. `Named`
    // replaces the icon's name "close", which the button got at first.
    return IconButton("close", {-30, -22}, Tone::Red).Named("Close").At(Anchor::TopRight).OnBackKey();
}

Piece<Button> Box::CardButton(std::string name, Tone tone, Vec2 position, Vec2 size) const {
    // The grey sprite is set by `Skinned`, so it can only be cleared after this call.
    const auto card = Skinned(BareButton(std::move(name), position, size), "card", tone);
    // A card's colour tells its state, so the screen keeps the say over it.
    card->disabledSprite = nullptr;
    return card;
}

Piece<Toggle> Box::Switch(std::string name, Vec2 position) const {
    // Gets its face and sound like a button but no skin; the two pictures are its whole look.
    const auto toggle = AddButton<Toggle>(*this, std::move(name), position, {180, 100});
    toggle.Picture("ui/kit/switch_on");
    // Lies over the "on" picture, which stays in place, so showing or hiding this one is enough to
    // switch the look. It is assigned before `SetOn`, so the first state already finds it.
    toggle->offImage = toggle.Picture("ui/kit/switch_off");
    toggle->SetOn(true);
    return toggle;
}

}  // namespace ragtag
