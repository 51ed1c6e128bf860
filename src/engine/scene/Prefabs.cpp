/*
 * Maps paths to builder functions and runs the matching one on a new child, followed by the
 * caller's adjustment, before the child can wake.
 */
#include "engine/scene/Prefabs.h"

#include <map>

#include "engine/core/Assets.h"

namespace ragtag::Prefabs {
namespace {

struct Registry {
    // The transparent comparison lets a `string_view` be looked up without making a string.
    std::map<std::string, Entity::Builder, std::less<>> builders;
};

template <class Adjust>
Entity& Build(std::string_view path, Entity& parent, Adjust adjust) {
    const auto& builders = AppLocal<Registry>().builders;
    const auto found = builders.find(path);
    if (found == builders.end()) throw AssetError(path, 0, "no such prepared object");
    // "a/b" gives "b"; without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    return parent.BuildChild(std::string(path.substr(path.rfind('/') + 1)), [&](Entity& root) {
        found->second(root);
        // Comes after the builder, so it overrides what that set, and still before any hook.
        adjust(root);
    });
}

}  // namespace

void Register(std::string path, Entity::Builder build) {
    AppLocal<Registry>().builders[std::move(path)] = std::move(build);
}

bool Exists(std::string_view path) { return AppLocal<Registry>().builders.contains(path); }

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, build] : AppLocal<Registry>().builders) paths.push_back(path);
    return paths;
}

Entity& Instantiate(std::string_view path, Entity& parent) {
    return Build(path, parent, [](Entity&) {});
}

Entity& Instantiate(std::string_view path, Entity& parent, Vec2 position) {
    return Build(path, parent, [position](Entity& root) { root.SetPosition(position); });
}

Entity& InstantiateInactive(std::string_view path, Entity& parent) {
    // `BuildChild` then finds the activity unchanged and wakes nothing.
    return Build(path, parent, [](Entity& root) { root.SetActive(false); });
}

}  // namespace ragtag::Prefabs
