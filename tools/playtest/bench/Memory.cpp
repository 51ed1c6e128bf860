/*
 * Reads the memory figures from Linux's status file of the process.
 */
#include "playtest/bench/Memory.h"

#include <fstream>
#include <string>

namespace ragtag {
namespace {

double ReadStatus(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The file counts in units of 1024 bytes: 250000 kB gives 256. `stod` skips the blanks
        // before the number and stops at the unit.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    return 0;
}

}  // namespace

double ResidentMegabytes() { return ReadStatus("VmRSS:"); }
double PeakMegabytes() { return ReadStatus("VmHWM:"); }

}  // namespace ragtag
