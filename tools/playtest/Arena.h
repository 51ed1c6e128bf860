/// A furnished room that fills the view, in which the gallery and the bench stage their fights.
#pragma once

#include <string>
#include <string_view>

namespace ragtag {

/// The text of its level file, with `extraLines` at the top. Its one wave comes only when it is called.
std::string Arena(std::string_view theme, std::string_view extraLines = "");

}  // namespace ragtag
