/// The kit's holders, pictures, text and gauges.
#include "content/screens/kit/Piece.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayout.h"
#include "game/ui/common/TextWithIcon.h"

namespace ragtag {
namespace {

// Indexed by the number of a `Tone`, so the order must match that enum, and each name must be the
// ending of the sprites' names.
constexpr std::array ToneNames{"green", "cyan", "red", "orange", "gold", "blue", "purple", "grey"};

// A bare name is looked up in the given sheet and a name with a slash is taken as it is: "shield"
// in "icons" becomes "ui/icons/shield", while "ui/kit/dot" stays.
std::string InSheet(std::string_view sheet, std::string_view name) {
    return name.find('/') == name.npos ? fmt::format("ui/{}/{}", sheet, name) : std::string(name);
}

// The image keeps a pointer to the sprite, so the sprite must outlive it. The entity takes the
// sprite's name until `Named` changes it.
Piece<UIImage> AddImage(const Box& parent, const Sprite& sprite, Vec2 position, Vec2 size) {
    auto& image = parent.Group(sprite.name, position, size).Add<UIImage>();
    image.sprite = &sprite;
    return Piece(image);
}

// Parts are found by name alone, so renaming a "Caption" or an "Amount" breaks the getters. An
// entity of the right name that lacks the component counts as missing too and throws.
template <class T>
Piece<T> FindPart(const Entity& whole, std::string_view name) {
    const Entity* part = whole.Find(name);
    if (!part || !part->Get<T>()) throw std::logic_error(fmt::format("{} has no {}", whole.name, name));
    return Piece(*part->Get<T>());
}

}  // namespace

// Joins surface and tone: "button" with the second name in the table gives "ui/kit/button_cyan".
const Sprite& ToneSprite(std::string_view surface, Tone tone) {
    return GetSprite(fmt::format("ui/kit/{}_{}", surface, ToneNames[static_cast<size_t>(tone)]));
}

// The root of every widget made here. The child goes into `inside`, not `entity`, which is how
// things put on a button land on its face and things put in a list land in its content.
Panel Box::Group(std::string name, Vec2 position, Vec2 size) const {
    auto& rect = inside->AddChild(std::move(name)).Add<RectTransform>(size);
    rect.SetAnchoredPosition(position);
    return Panel(rect);
}

Panel Box::Fill(std::string name, Insets insets) const { return Group(std::move(name)).Stretched(insets); }
// A row is a grid with the special column count `OneRow` and only a sideways pitch; a column is a
// grid one wide with only a downward pitch.
Panel Box::Row(Vec2 position, float pitch) const { return Grid(position, GridLayout::OneRow, {pitch, 0}); }
Panel Box::Column(Vec2 position, float pitch) const { return Grid(position, 1, {0, pitch}); }

Panel Box::Grid(Vec2 position, int columns, Vec2 pitch) const {
    const Panel grid = Group("Grid", position);
    grid.Add<GridLayout>(columns, pitch);
    return grid;
}

// The viewport masks and scrolls, and the content is its child. The returned piece stands for the
// viewport but has the content as its inside, so widgets added to it scroll, while moving the
// piece moves the whole area.
Piece<ScrollView> Box::ScrollArea(Vec2 position, Vec2 size) const {
    const Panel viewport = Group("Scroll", position, size);
    const Panel content = viewport.Group("Content", {}, size).At(Anchor::Top);
    // With anchor and pivot both at the top, content that becomes taller grows downwards and its
    // first line stays in place.
    content->SetPivot(Anchor::Top);
    viewport.Add<RectMask>();
    auto& view = viewport.Add<ScrollView>();
    view.content = content;
    return {view, content.GetEntity()};
}

Piece<ScrollView> Box::ScrollList(Vec2 position, Vec2 size, int columns, Vec2 pitch) const {
    const auto list = ScrollArea(position, size);
    // The layout must sit on the content, where the children are added, so it is put on `Inside`
    // and not on the piece itself.
    list.Inside().Add<GridLayout>(columns, pitch);
    return list;
}

// Starts as an upright list and is then turned: anchor and pivot move to the left so that the
// content grows to the right, and the two scroll directions are swapped.
Piece<ScrollView> Box::ScrollRow(Vec2 position, Vec2 size, float pitch) const {
    const auto row = ScrollList(position, size, GridLayout::OneRow, {pitch, size.y});
    row->content->SetAnchor(Anchor::Left);
    row->content->SetPivot(Anchor::Left);
    row->horizontal = true;
    row->vertical = false;
    return row;
}

Piece<UIImage> Box::Picture(std::string_view sprite, Vec2 position, Vec2 size) const {
    const auto picture = AddImage(*this, GetSprite(sprite), position, size);
    picture->keepAspect = true;
    // Only a size of exactly zero both ways means the sprite's own size.
    if (size == Vec2{}) picture->SetNativeSize();
    return picture;
}

Piece<UIImage> Box::Icon(std::string_view icon, Vec2 position, float size) const {
    return Picture(InSheet("icons", icon), position, {size, size});
}

// Unlike `Picture`, this leaves `keepAspect` alone, so the sprite fills the whole size, as a
// nine-slice should.
Piece<UIImage> Box::Surface(std::string_view sprite, Vec2 position, Vec2 size) const {
    return AddImage(*this, GetSprite(InSheet("kit", sprite)), position, size);
}

Piece<UIImage> Box::Inset(Vec2 position, Vec2 size) const { return Surface("inset", position, size); }

Piece<UIImage> Box::Card(Tone tone, Vec2 position, Vec2 size) const {
    return AddImage(*this, ToneSprite("card", tone), position, size);
}

// Lies over what the box already holds and under what is added later, so it should be added before
// the widgets that must stay bright and tappable.
Piece<UIImage> Box::Shade(Color color) const {
    const Panel shade = Fill("Shade");
    shade.Add<Blocker>();
    return Piece(shade.Add<UIImage>()).Tinted(color);
}

// Both layers multiply their strength by the colour's own alpha, so a half clear colour gives rays
// half as strong. Only the ray picture spins; the glow and the returned holder stay still, so the
// holder can be moved or hidden as one.
Panel Box::Rays(Vec2 position, float size, Color color) const {
    constexpr float degreesPerSecond = -14;
    const Panel rays = Group("Rays", position, {size, size});
    rays.Glow({}, size, color.WithAlpha(color.a * 0.55f));
    const Color pale = Lerp(color, Color::White(), 0.5f).WithAlpha(color.a * 0.5f);
    rays.Surface("rays", {}, {size, size}).Tinted(pale).Add<IdleSpin>(degreesPerSecond);
    return rays;
}

Piece<UIImage> Box::Glow(Vec2 position, float size, Color color) const {
    return Surface("glow", position, {size, size}).Tinted(color);
}

Piece<UIImage> Box::Dot() const {
    return Picture("ui/kit/dot", {-8, -8}).Named("Dot").At(Anchor::TopRight).Pulsing(0.16f, 0.8f);
}

Piece<UIImage> Box::Tag(std::string text, Vec2 position, float width) const {
    const auto tag = Surface("tag", position, {width, 51});
    tag.Label(std::move(text), TextStyle::Small, {0, 3}, width - 22).Named("Caption");
    return tag;
}

Piece<UIImage> Box::Ribbon(std::string title, Vec2 position, float width) const {
    constexpr float tailsAndMargin = 210;
    const auto ribbon = Surface("ribbon", position, {width, 134});
    ribbon.Label(std::move(title), TextStyle::Title, {0, 11}, width - tailsAndMargin).Named("Caption");
    return ribbon;
}

Piece<UIImage> Box::Hand(Vec2 position) const {
    // As fractions of the picture: about 43 of 124 from the left and 147 of 150 up. With the pivot
    // there, `position` is where the finger points, and the tilt turns about that point.
    constexpr Vec2 fingertip{0.35f, 0.98f};
    const auto hand = Picture("ui/icons/hand", position, {124, 150}).Named("Hand").Rotated(24);
    hand->GetRect().SetPivot(fingertip);
    return hand.Bobbing({7, -14}, 0.7f);
}

Piece<SkeletonGraphic> Box::Hero(Vec2 feet, float height) const {
    constexpr float artHeight = 230;
    auto& hero = Group("Hero", feet).Add<SkeletonGraphic>("heroes/pistol", "B0");
    // The rig is 230 units tall at zoom 1, so a height of 460 gives a zoom of 2.
    hero.zoom = height / artHeight;
    hero.Play("idle", {.loop = true});
    return Piece(hero);
}

Piece<UIImage> Box::Pedestal(Vec2 feet, float width) const {
    // The disc's top lies above the middle of the picture.
    return Picture("ui/kit/pedestal", feet - Vec2{0, width * 0.025f}, {width, width / 3});
}

// The number behind a `TextStyle` is the font size itself, which is why the style is simply cast.
Piece<UIText> Box::Label(std::string text, TextStyle style, Vec2 position, float width) const {
    return Piece(
        Group("Label", position, {width, 0}).Add<UIText>(std::move(text), static_cast<float>(style)));
}

Piece<UIText> Box::Label(TextStyle style, Vec2 position, float width) const {
    return Label("", style, position, width);
}

Piece<UIText> Box::Paragraph(std::string text, TextStyle style, Vec2 position, Vec2 size) const {
    const auto paragraph = Label(std::move(text), style, position);
    paragraph->GetRect().SetSize(size);
    paragraph->wraps = true;
    return paragraph;
}

// The names "Symbol" and "Amount" are what the getters look up. Both parts are added in the middle
// and handed to `TextWithIcon`, which pairs them. The icon is a tenth larger than the font size.
Panel Box::Price(std::string_view icon, Vec2 position, TextStyle style) const {
    const Panel price = Group("Price", position);
    const auto symbol = price.Icon(icon, {}, static_cast<float>(style) * 1.1f).Named("Symbol");
    const auto amount = price.Label("0", style).Named("Amount");
    auto& pair = price.Add<TextWithIcon>();
    pair.icon = symbol;
    pair.text = amount;
    return price;
}

Piece<UIImage> Box::Bar(Tone tone, Vec2 position, Vec2 size) const {
    const auto track = Surface("track", position, size);
    // The rim thins out on low bars so that the gauge keeps most of the height: 27 high gives 3,
    // and from 45 on it stays at 5.
    const float rim = std::min(5.0f, size.y / 9);
    AddImage(track, ToneSprite("bar", tone), {}, {}).Named("Gauge").Stretched(Insets::All(rim));
    return track;
}

Panel Box::StatBar(std::string name, Tone tone, Vec2 position, float width) const {
    constexpr float nameWidth = 210;
    constexpr float amountWidth = 130;
    // `name` is copied here because the caption below moves it away.
    const Panel line = Group(name, position, {width, 44});
    line.Label(std::move(name), TextStyle::Body, {}, nameWidth - 16)
        .Named("Caption")
        .At(Anchor::Left)
        .AlignLeft();
    // The bar takes what name and amount leave over, and is shifted by half their difference. At a
    // width of 660 it is 320 wide and centred at 40, so it spans -120 to 200, between the name's
    // 210 on the left and the amount's 130 on the right. The width has to exceed 340 for any bar
    // to remain.
    line.Bar(tone, {(nameWidth - amountWidth) / 2, 0}, {width - nameWidth - amountWidth, 44});
    line.Label(TextStyle::Body, {}, amountWidth - 14).Named("Amount").At(Anchor::Right).AlignRight();
    return line;
}

// The search starts from `entity`, not from `inside`, so that it also covers the face, which is a
// child of the button's entity.
Piece<UIText> Box::Caption() const { return FindPart<UIText>(*entity, "Caption"); }
Piece<UIText> Box::Amount() const { return FindPart<UIText>(*entity, "Amount"); }
Piece<UIImage> Box::Symbol() const { return FindPart<UIImage>(*entity, "Symbol"); }
Piece<UIImage> Box::Gauge() const { return FindPart<UIImage>(*entity, "Gauge"); }
// The image is put on "Face" when a button gets its skin, so this throws for a bare button or a
// link button.
Piece<UIImage> Box::Background() const { return FindPart<UIImage>(*entity, "Face"); }

}  // namespace ragtag
