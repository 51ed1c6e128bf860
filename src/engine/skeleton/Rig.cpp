/*
 * Looks up parts of a rig and keeps parsed rigs in a map, whose entries do not move, so the
 * references that `GetRig` gives out stay valid as more are added.
 */
#include "engine/skeleton/Rig.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/skeleton/RigParser.h"

namespace ragtag {

const Rig::Animation* Rig::FindAnimation(std::string_view animation) const {
    const int index = IndexByName(animations, animation);
    return index < 0 ? nullptr : &animations[index];
}

std::string Rig::SpritePath(int sprite, std::string_view sheet) const {
    const std::string& written = spriteNames[sprite];
    return written.find('/') != std::string::npos ? written : fmt::format("{}/{}", sheet, written);
}

const Rig& GetRig(std::string_view name) {
    static std::map<std::string, Rig, std::less<>> parsed;
    if (const auto found = parsed.find(name); found != parsed.end()) return found->second;
    try {
        // A parse that throws adds no entry, so the next request tries again and logs again.
        return parsed.emplace(name, ParseRig(name, ReadAsset)).first->second;
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        static const Rig empty;
        return empty;
    }
}

}  // namespace ragtag
