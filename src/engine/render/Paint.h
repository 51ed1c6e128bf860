/// How sprites and text are put on what is already there.
#pragma once

#include "engine/core/Color.h"

namespace ragtag {

enum class Blend {
    Normal,
    /// Adds light. It shares a draw call with `Normal`, so mix them freely.
    Additive,
    /// Ignores alpha. Quick to fill without a graphics card, but each change to or from it is a draw call.
    Opaque,
};

/// The one dark outline of the game's art.
constexpr Color OutlineColor = Color::Hex(0x1d1a2f);

struct TextPaint {
    Color color{};          ///< Its alpha fades the outline too.
    float outline = 0.11f;  ///< The outline's width in ems; 0 for none.
    Color outlineColor = OutlineColor;
    float drop = 0;  ///< How far, in ems, the outline is repeated below the text, which makes it stand up.
};

}  // namespace ragtag
