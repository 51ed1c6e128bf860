/// The kit's coin and diamond counters. Every copy lies in the same place, where the reward fly-in aims.
#include "content/screens/kit/Kit.h"
#include "game/ui/common/CurrencyUIManager.h"
#include "game/ui/common/TextData.h"

namespace ragtag {
namespace {

// From the top right corner of the window.
constexpr float BarY = -58;
// Distances run left from the corner to each counter's centre, so a counter, its plus and the gear
// must all fit between these values. The diamonds' plus ends at -322 + 134 + 34 = -154, and the 92
// wide gear begins at -68 - 46 = -114.
constexpr float CoinX = -640;
constexpr float DiamondX = -322;
constexpr float SettingsX = -68;

// The amount's label is made without a text and gets a `TextData` for `type` instead. The icon's
// entity takes the enum value's name, so renaming that value renames the entity too.
void AddCounter(const Box& bar, std::string_view icon, TextType type, float x) {
    const auto pill = bar.Surface("pill", {x, BarY}, {196, 64});
    pill.Icon(icon, {-90, 0}, 76).Named(std::string(EnumName(type)));
    pill.Label(TextStyle::Body, {18, 1}, 124).Add<TextData>(type);
}

// Half the 196 wide pill and half the 68 wide button make 132, so an offset of 134 leaves a gap of
// 2 between them.
Piece<Button> AddPlus(const Box& bar, std::string name, float counterX) {
    return bar.IconButton("plus", {counterX + 134, BarY}, Tone::Green, 68).Named(std::move(name));
}

}  // namespace

Panel CurrencyCounters(Entity& root) {
    const Panel bar = FullScreen(root).Group("Currency bar").At(Anchor::TopRight);
    AddCounter(bar, "coin", TextType::Coin, CoinX);
    AddCounter(bar, "diamond", TextType::Diamond, DiamondX);
    return bar;
}

Panel CurrencyBar(Entity& root) {
    const Panel bar = CurrencyCounters(root);
    const auto coins = AddPlus(bar, "More coins", CoinX);
    const auto diamonds = AddPlus(bar, "More diamonds", DiamondX);
    auto& buttons = bar.Add<CurrencyUIManager>();
    buttons.coinButton = coins;
    buttons.diamondButton = diamonds;
    return bar;
}

Panel CurrencyBarWithSettings(Entity& root) {
    const Panel bar = CurrencyBar(root);
    // `CurrencyBar` has just put the manager on this same entity, so `Get` finds it here. It would
    // not after `CurrencyCounters`, which adds none.
    bar.GetEntity().Get<CurrencyUIManager>()->settingButton =
        bar.IconButton("gear", {SettingsX, BarY}, Tone::Blue, 92).Named("Settings");
    return bar;
}

}  // namespace ragtag
