/// Counts what is taken from the heap, by the game and by every library that it calls.
#pragma once

#include <cstdint>

namespace ragtag {

/// The calls of `malloc` and its relatives, and so of `new`, that this thread has made so far.
std::uint64_t AllocationCount();

}  // namespace ragtag
