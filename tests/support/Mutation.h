/// Damages sound input at random, to throw at the readers of what comes from outside.
#pragma once

#include <array>
#include <string>

#include "engine/core/Random.h"

namespace ragtag {

/// Half of the results are still JSON, with other numbers or types in place of numbers.
inline std::string Mutate(std::string bytes, RandomStream& random) {
    constexpr std::array replacements{"-5",
                                      "0",
                                      "3",
                                      "11",
                                      "2147483647",
                                      "-2147483648",
                                      "9223372036854775807",
                                      "-9223372036854775808",
                                      "1e38",
                                      "1e999",
                                      "null",
                                      "[]",
                                      "true"};
    const bool keepSyntax = random.Range(0, 2) == 0;
    for (int edits = random.Range(1, 5); edits > 0 && !bytes.empty(); --edits) {
        std::size_t at = random.Range(0, static_cast<int>(bytes.size()));
        if (keepSyntax) {
            at = bytes.find_first_of("-0123456789", bytes.find_first_of(":[,", at));
            if (at != std::string::npos)
                bytes.replace(at, bytes.find_first_not_of("-.0123456789", at) - at,
                              random.Pick(replacements));
        } else if (random.Range(0, 3) == 0) {
            bytes.erase(at, random.Range(1, 40));
        } else {
            bytes[at] = static_cast<char>(random.Range(0, 256));
        }
    }
    return bytes;
}

}  // namespace ragtag
