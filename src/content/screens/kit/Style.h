/// The colours, text styles and measures that all screens share.
#pragma once

#include "engine/core/Color.h"

namespace ragtag {

/// Green confirms or costs coins, cyan costs diamonds, orange plays an ad, red closes, gold is the chosen one
/// and grey is locked.
enum class Tone { Green, Cyan, Red, Orange, Gold, Blue, Purple, Grey };

/// The value is the font size.
enum class TextStyle { Tiny = 26, Small = 32, Body = 40, Large = 52, Title = 72, Huge = 132 };

namespace Palette {
inline constexpr Color Ink = Color::Hex(0x1d1a2f);
inline constexpr Color Night = Color::Hex(0x232043);
inline constexpr Color Navy = Color::Hex(0x26306e);
/// For text that matters less.
inline constexpr Color Pale = Color::Hex(0xc5d0f0);
inline constexpr Color Gold = Color::Hex(0xffd23f);
inline constexpr Color Green = Color::Hex(0x7fe27a);
inline constexpr Color Cyan = Color::Hex(0x35c8ff);
inline constexpr Color Red = Color::Hex(0xff5470);
}  // namespace Palette

inline constexpr Vec2 ButtonSize{360, 120};
/// The strip along the bottom edge that the banner ad may cover.
inline constexpr float BannerClearance = 104;
inline constexpr Vec2 BannerSize{1180, BannerClearance - 8};
/// Every message and achievement notice stands in the middle of the banner's strip: no screen puts a control
/// or a text there, popups stay above it, and it passes between a level's corner controls. Drawn over the
/// banner, it widens while that shows to hide all of it (`MessageStrip`).
inline constexpr Vec2 ToastPlace{0, BannerClearance / 2};
inline constexpr Vec2 ToastSize{900, BannerClearance};
inline constexpr float ToastWidthOverBanner = BannerSize.x + 16;
/// A popup up to this size stays clear of the currency bar and of the banner; a larger one is drawn smaller.
inline constexpr Vec2 LargestPopup{1700, 790};

}  // namespace ragtag
