/// The prepared objects, by resource path. The content layer registers them and the game asks for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Entity.h"

namespace ragtag::Prefabs {

/// A later registration of a path replaces the earlier one.
void Register(std::string path, Entity::Builder build);
bool Exists(std::string_view path);
/// Sorted.
std::vector<std::string> Paths();

/// Builds a copy, named after the last piece of its path. Throws when the path is unknown.
Entity& Instantiate(std::string_view path, Entity& parent);
/// The copy stands at the world position before it wakes.
Entity& Instantiate(std::string_view path, Entity& parent, Vec2 position);
/// The copy gets no hook until it is activated.
Entity& InstantiateInactive(std::string_view path, Entity& parent);

}  // namespace ragtag::Prefabs
