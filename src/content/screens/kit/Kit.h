/// The frames that screens and panels start from. Including this brings the whole widget kit.
#pragma once

#include "content/screens/kit/Piece.h"
#include "game/framework/CanvasManager.h"

namespace ragtag {

/// Makes the builder of a screen known under its path: `RegisterScreen(GlobalUIInfo::WinPopup,
/// BuildWinPopup)`.
void RegisterScreen(std::string_view path, Entity::Builder build);

/// The entity as a box that fills its parent, or the window: for a menu, or to add to a popup's root.
Panel FullScreen(Entity& root);
/// A new canvas over the whole window, at one of `CanvasOrder`.
Panel AddCanvas(Entity& parent, std::string name, int sortingOrder);

/// Makes `screen` (a `BaseUIMenu`, which moves to the popup layer, or a panel) a popup: it dims what is
/// behind it, stops taps, and opens and closes with the common animation. Gives the window-sized box that
/// springs.
Panel PopupStage(BaseUIComp& screen);
/// A stage with the blue panel on it, a little below the middle, under a ribbon with the title (`Caption`;
/// none for an empty title). Gives the panel: see `LargestPopup`, and leave its top 70 to the ribbon.
Panel PopupFrame(BaseUIComp& screen, std::string title, Vec2 size);
/// A silent button over a popup's dimming, for closing it by a tap beside the panel.
Piece<Button> OutsideButton(BaseUIComp& screen);

/// The coin and diamond counters in the top right corner of `root`, which must fill the window. Their plus
/// buttons open the shop. Every screen on which money is spent has one: `CurrencyBar(root)`.
Panel CurrencyBar(Entity& root);
/// The same with the settings button in the corner beside it.
Panel CurrencyBarWithSettings(Entity& root);
/// The counters alone, for a screen from which the shop must not open.
Panel CurrencyCounters(Entity& root);

/// A box that fills `parent` except for the strip of the banner ad. The strip stays free while no banner
/// shows, so that nothing the player presses moves when it comes or goes.
Panel AboveBanner(Box parent);

}  // namespace ragtag
