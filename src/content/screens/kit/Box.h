/// The widget kit: a `Box` makes widgets inside an entity, and gives each back as a `Piece` to adjust and
/// bind.
#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/Style.h"
#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace ragtag {

template <class T>
class Piece;
using Panel = Piece<RectTransform>;

/// The sprite of a kit surface in a tone, for swapping at run time: "button", "card", "round" or "bar".
const Sprite& ToneSprite(std::string_view surface, Tone tone);

/// Positions are of a widget's centre from the box's centre, in layout units with y up; `Piece::At` measures
/// from an edge or corner instead. Later widgets lie on top. `icon` names a part of `art/ui/icons.svg`, or is
/// a full sprite name. Every button clicks audibly and is named after its label or icon.
class Box {
public:
    /// The entity needs a `RectTransform`.
    Box(Entity& entity) : entity(&entity), inside(&entity) {}
    Entity& GetEntity() const { return *entity; }
    /// Where its widgets go: a button's face, a list's content, or else the entity itself.
    Entity& Inside() const { return *inside; }

    // Holders.
    Panel Group(std::string name, Vec2 position = {}, Vec2 size = {}) const;
    /// As large as this box, less the insets.
    Panel Fill(std::string name, Insets insets = {}) const;
    /// These three place their shown children themselves, `pitch` apart, and close the gap of a hidden one.
    Panel Row(Vec2 position, float pitch) const;
    Panel Column(Vec2 position, float pitch) const;
    Panel Grid(Vec2 position, int columns, Vec2 pitch) const;
    /// A masked grid that scrolls up and down, and a masked row that scrolls sideways.
    Piece<ScrollView> ScrollList(Vec2 position, Vec2 size, int columns, Vec2 pitch) const;
    Piece<ScrollView> ScrollRow(Vec2 position, Vec2 size, float pitch) const;
    /// Scrolls up and down over a content of the same size, which the caller sizes and fills.
    Piece<ScrollView> ScrollArea(Vec2 position, Vec2 size) const;

    // Pictures.
    /// Any sprite, as large as fits `size`; without a size, at its own.
    Piece<UIImage> Picture(std::string_view sprite, Vec2 position = {}, Vec2 size = {}) const;
    Piece<UIImage> Icon(std::string_view icon, Vec2 position = {}, float size = 96) const;
    /// A nine-slice of `art/ui/kit.svg` ("panel", "pill", "bubble", "highlight", "rounded"), or any other.
    Piece<UIImage> Surface(std::string_view sprite, Vec2 position, Vec2 size) const;
    /// The dark well that sets a part of a panel apart.
    Piece<UIImage> Inset(Vec2 position, Vec2 size) const;
    Piece<UIImage> Card(Tone tone, Vec2 position, Vec2 size) const;
    /// Covers this box with a colour and stops taps.
    Piece<UIImage> Shade(Color color = Palette::Ink.WithAlpha(0.78f)) const;
    /// Slowly turning rays over a glow, to put behind a prize.
    Panel Rays(Vec2 position, float size, Color color = Palette::Cyan) const;
    Piece<UIImage> Glow(Vec2 position, float size, Color color) const;
    /// The pulsing red dot on this box's top right corner.
    Piece<UIImage> Dot() const;
    /// A small red label, such as "NEW" or "x3"; `Caption` is its text.
    Piece<UIImage> Tag(std::string text, Vec2 position, float width = 96) const;
    /// The orange title banner; `Caption` is its text.
    Piece<UIImage> Ribbon(std::string title, Vec2 position, float width = 760) const;
    /// A hand whose fingertip taps at the position.
    Piece<UIImage> Hand(Vec2 position) const;
    /// An animated hero, `height` tall, with its feet at the position. It idles as the first hero
    /// until the screen gives it another rig.
    Piece<SkeletonGraphic> Hero(Vec2 feet, float height) const;
    /// The disc that a hero stands on.
    Piece<UIImage> Pedestal(Vec2 feet, float width = 380) const;

    // Text.
    /// One line, which shrinks to stay within `width`, if given.
    Piece<UIText> Label(std::string text, TextStyle style, Vec2 position = {}, float width = 0) const;
    Piece<UIText> Label(TextStyle style, Vec2 position = {}, float width = 0) const;
    /// Wraps, then shrinks, to fit `size`.
    Piece<UIText> Paragraph(std::string text, TextStyle style, Vec2 position, Vec2 size) const;
    /// An icon and a number, centred as a pair; `Amount` is the number and `Symbol` the icon.
    Panel Price(std::string_view icon, Vec2 position, TextStyle style = TextStyle::Large) const;

    // Gauges.
    /// A track; `Gauge` is the image whose `fillAmount` shows the value.
    Piece<UIImage> Bar(Tone tone, Vec2 position, Vec2 size) const;
    /// A name, a bar and a number in one line: `Caption`, `Gauge` and `Amount`.
    Panel StatBar(std::string name, Tone tone, Vec2 position, float width = 660) const;

    // Buttons. One that is not `interactable` turns grey. `Caption` is the label and `Symbol` the icon.
    Piece<Button> TextButton(std::string label, Vec2 position, Tone tone = Tone::Green,
                             Vec2 size = ButtonSize) const;
    /// These two show a price, `Amount`, under the label; with an empty label, the price alone.
    Piece<Button> CoinButton(std::string label, Vec2 position, Vec2 size = ButtonSize) const;
    Piece<Button> DiamondButton(std::string label, Vec2 position, Vec2 size = ButtonSize) const;
    /// With the video badge.
    Piece<Button> AdButton(std::string label, Vec2 position, Vec2 size = ButtonSize) const;
    /// An icon on the left and a label beside it.
    Piece<Button> IconTextButton(std::string_view icon, std::string label, Vec2 position, Tone tone,
                                 Vec2 size = ButtonSize) const;
    /// Quiet text, for declining.
    Piece<Button> LinkButton(std::string label, Vec2 position) const;
    Piece<Button> IconButton(std::string_view icon, Vec2 position, Tone tone = Tone::Blue,
                             float size = 104) const;
    Piece<Button> RoundButton(std::string_view icon, Vec2 position, Tone tone = Tone::Blue,
                              float size = 160) const;
    /// The red cross on this box's top right corner, named "Close". The back key works it too.
    Piece<Button> CloseButton() const;
    /// An empty card to fill; `Background` is its surface.
    Piece<Button> CardButton(std::string name, Tone tone, Vec2 position, Vec2 size) const;
    /// A button without a look of its own; what is put on it sinks with it.
    Piece<Button> BareButton(std::string name, Vec2 position, Vec2 size) const;
    Piece<Toggle> Switch(std::string name, Vec2 position) const;

    // The parts of a compound widget. Each throws when there is no such part.
    Piece<UIText> Caption() const;
    Piece<UIText> Amount() const;
    Piece<UIImage> Symbol() const;
    Piece<UIImage> Gauge() const;
    Piece<UIImage> Background() const;

protected:
    Box(Entity& entity, Entity& inside) : entity(&entity), inside(&inside) {}

private:
    Entity* entity;
    Entity* inside;
};

}  // namespace ragtag
