/*
 * Gives each object a slot and that slot's current generation. Expiring raises the generation, so
 * that older ids stop matching, and frees the slot for reuse.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace ragtag {

// Never reset: a handle kept from an earlier application must stay empty in the next.
constinit std::vector<std::uint32_t> detail::generations;

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Object::Object() {
    auto& generations = detail::generations;
    if (freeSlots.empty()) {
        // The empty list grows to two entries at first, which makes 1 the first slot handed out.
        generations.resize(std::max<size_t>(generations.size(), 1) + 1);
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size() - 1));
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Object::Expire() {
    // The destructor comes here again after an early expiry; without this check the slot would be
    // freed twice and shared by two objects.
    if (!id.IsAlive()) return;
    ++detail::generations[id.slot];
    freeSlots.push_back(id.slot);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty reference to " + TypeName(pointerType));
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; a null result falls back to
    // the raw name.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace ragtag
