/// Pictures that are not baked: downloads that become sprites, and screenshots that become files.
#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace ragtag {

/// A PNG or JPEG as a sprite with its pivot in the middle and one art unit to the pixel. Null for anything
/// else, for a picture that is damaged or cut short, and for one with a side above `longestSide`, which is
/// refused before its pixels are read. Its cost follows its pixels: it stops reading at the last row, and
/// gives up between rows, with null, once `stop` is requested. Any thread may call it, and it prints nothing.
std::shared_ptr<const Sprite> DecodePicture(std::string_view bytes, int longestSide = 1024,
                                            const std::stop_token& stop = {});

/// Writes the image without its alpha, making the folder if need be. False when that fails.
bool SavePng(const Image& image, const std::string& path);

}  // namespace ragtag
