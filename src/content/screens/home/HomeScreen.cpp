#include "content/screens/home/HomeScreen.h"

#include "content/screens/kit/Kit.h"
#include "game/level/hud/GameplayMenu.h"

namespace ragtag {

void BuildHomeContent(Entity& content, GameplayMenu& menu, GamePlayUI& /*hud*/) {
    CurrencyBarWithSettings(content);
    AboveBanner(content)
        .TextButton("PLAY", {0, 110}, Tone::Green, {480, 160})
        .At(Anchor::Bottom)
        .OnClick(menu, &GameplayMenu::Play);
}

}  // namespace ragtag
