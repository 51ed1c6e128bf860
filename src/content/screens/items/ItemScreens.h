/// The buttons, cards and screens by which usable items and boosters are used, bought and won.
#pragma once

#include "content/screens/kit/Piece.h"
#include "game/config/GameTypes.h"

namespace ragtag {

class UseItemIngameSlotController;

inline constexpr float ItemButtonSize = 160;
/// Item button 0, 1 or 2 of a level, named "Item 1" to "Item 3" and worked by the keys 1 to 3. Place it
/// with `.At(Anchor::BottomRight)`, and call its `SetupForLevel` when play starts.
Piece<UseItemIngameSlotController> AddItemButton(const Box& parent, int slotID, Vec2 position);

/// The items that are for sale, in the order that shops show them.
inline constexpr ItemIngameType ItemsForSale[] = {ItemIngameType::Heal, ItemIngameType::Shield,
                                                  ItemIngameType::RocketRain, ItemIngameType::Shockware};
inline constexpr Vec2 ItemCardSize{350, 620};
/// A card that sells one item for diamonds or for an ad, all by itself.
Panel AddItemCard(const Box& parent, ItemIngameType type, Vec2 position = {});

/// An item's icon, bobbing in front of rays that reach well beyond `size`.
Piece<UIImage> AddShowcase(const Box& parent, Vec2 position, float size);

void RegisterItemShops();
void RegisterBoosterScreens();

}  // namespace ragtag
