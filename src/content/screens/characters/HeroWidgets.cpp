/*
 * Makes the hero pieces that several screens share, and fills the scene's table of hero icons, a
 * list per hero with a sprite per skin.
 */
#include "content/screens/characters/HeroWidgets.h"

#include "engine/render/Sprite.h"
#include "game/config/GameTables.h"
#include "game/meta/characters/LoadIconByID.h"
#include "game/meta/characters/SparkleBurst.h"

namespace ragtag {

Piece<HeroFigure> AddHeroFigure(const Box& parent, Vec2 feet, float height) {
    const auto hero = parent.Hero(feet, height);
    const Panel neck = hero.Group("Neck");
    // The group is tied to the head, so what hangs on it moves with the animation.
    hero->Follow("head", neck.GetEntity());
    const char* flames = "heroes/ak47/head_piece";

    auto& figure = hero.Add<HeroFigure>();
    figure.skeleton = hero;
    figure.AKHead = neck.Picture(flames, GetSprite(flames).bounds.Centre()).Hidden();
    return Piece(figure);
}

Piece<UIImage> AddHeroIcon(const Box& parent, Vec2 position, Vec2 size) {
    return parent.Picture("heroes/pistol/icon", position, size).Named("Hero icon");
}

SparkleBurst& AddSparkles(const Box& parent, Vec2 position, Vec2 reach, int count) {
    const Panel burst = parent.Group("Sparkles", position);
    // Every third sparkle is white: of 20, those are 0, 3, 6 and so on to 18, seven in all.
    for (int i = 0; i < count; ++i)
        burst.Picture("ui/home/sparkle", {}, {52, 52})
            .Tinted(i % 3 == 0 ? Color::White() : Palette::Gold)
            .Hidden();
    return burst.Add<SparkleBurst>(reach);
}

void AddHeroIcons(Entity& scene) {
    auto& icons = scene.AddChild("Hero icons").Add<LoadIconByID>();
    // The outer index is the hero's place in the config, the inner one the skin. With a
    // `skinCount` of 3 the list holds the plain icon, B1 and B2; with 1 it holds the plain icon
    // alone.
    for (const CharConfig& hero : GameTables::Get().characters.charConfig) {
        auto& skins = icons.listIconSkinCharacter.emplace_back();
        skins.push_back(&GetSprite(fmt::format("heroes/{}/icon", hero.key)));
        for (int skin = 1; skin < hero.skinCount; ++skin)
            skins.push_back(&GetSprite(fmt::format("heroes/{}.B{}/icon", hero.key, skin)));
    }
}

}  // namespace ragtag
