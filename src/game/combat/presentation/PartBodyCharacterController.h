/// Scatters the bits that fly off an enemy when it dies.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ragtag {

struct PartBodyInfo {
    int id = 0;
    /// The resource paths of prepared objects with a `PartBodyController`.
    std::vector<std::string> listPartBody;
};

class PartBodyCharacterController : public Component {
public:
    std::vector<PartBodyInfo> listPartBodyInfo;
    /// Chooses the entries that are flung. `AddFlungParts` numbers them by tier, 0 for skin Z0 and so on.
    int id = 0;

    void SetID(int value) { id = value; }
    void ForcePart();
};

}  // namespace ragtag
