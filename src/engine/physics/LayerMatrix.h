/// Which layers meet which.
#pragma once

#include <array>

#include "engine/scene/Entity.h"

namespace ragtag {

// Sizes one row of bits for each layer, so layer indices run from 0 to 31.
inline constexpr int LayerCount = 32;

class LayerMatrix {
public:
    bool Meet(int first, int second) const { return (ignored[first] & MaskOf(second)) == 0; }

    // Writes both halves, since Meet reads only the row of its first argument.
    void Set(int first, int second, bool meet) {
        for (const auto& [row, column] : {std::pair{first, second}, std::pair{second, first}}) {
            ignored[row] = meet ? ignored[row] & ~MaskOf(column) : ignored[row] | MaskOf(column);
        }
    }

private:
    // A set bit bars the pair, so all zeroes lets every layer meet every other.
    std::array<LayerMask, LayerCount> ignored{};
};

}  // namespace ragtag
