#include "engine/core/AppLocal.h"

#include <vector>

namespace ragtag {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void detail::AtAppExit(void (*reset)()) { Resets().push_back(reset); }

void ResetAppLocals() {
    // A destructor may bring another local back to life, which then joins the list again.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace ragtag
