/// Short texts for amounts and for spans of time.
#pragma once

#include <cstdint>
#include <string>

namespace ragtag::AbbrevationUtility {

/// "999", "1.0K", "1.2M", "3.4B": the decimal is cut, not rounded.
std::string AbbreviateNumber(std::int64_t number);
/// "01:02:03". A negative time reads as none.
std::string AbbrevationTimeHMS(float seconds);
/// Without the hours up to and including one hour, which is "60:00".
std::string AbbrevationTimeAuto(float seconds);

}  // namespace ragtag::AbbrevationUtility
