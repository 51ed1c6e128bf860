/// How much memory the process holds, as the system counts it. A megabyte is a million bytes.
#pragma once

namespace ragtag {

double ResidentMegabytes();
double PeakMegabytes();

}  // namespace ragtag
