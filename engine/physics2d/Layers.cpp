/*
 * Holds one name per layer index, where an empty string marks a free layer. define makes the
 * checks that keep names unique and fixed once given, and add goes through it after picking a
 * slot. The table is the current engine's, so one must be running before a name is defined or
 * looked up.
 */
#include "engine/physics2d/Layers.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount> builtIns() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[5] = "UI";
    return names;
}

}  // namespace

Layers::Layers() : names_(builtIns()) {}

std::array<std::string, Layers::kCount>& Layers::names() { return Engine::current().system<Layers>().names_; }

void Layers::define(int layer, std::string_view name) {
    if (!isValid(layer)) throw std::invalid_argument("layer index out of range 0..31: " + std::to_string(layer));
    if (name.empty()) throw std::invalid_argument("a layer name may not be empty");
    std::string& slot = names()[static_cast<std::size_t>(layer)];
    // Tested before the two refusals below, so defining the same pair twice is harmless.
    if (slot == name) return;
    if (!slot.empty())
        throw std::invalid_argument("layer " + std::to_string(layer) + " is already named \"" + slot + "\"");
    if (int other = find(name); other >= 0)
        throw std::invalid_argument("layer name \"" + std::string(name) + "\" is already layer " +
                                    std::to_string(other));
    slot = name;
}

int Layers::add(std::string_view name) {
    // The result can lie below kFirstUserLayer: add("UI") gives 5 with the built-in names.
    if (int existing = find(name); existing >= 0) return existing;
    auto& table = names();
    for (int layer = kFirstUserLayer; layer < kCount; ++layer) {
        if (table[static_cast<std::size_t>(layer)].empty()) {
            define(layer, name);
            return layer;
        }
    }
    throw std::invalid_argument("no free layer left for \"" + std::string(name) + "\"");
}

int Layers::find(std::string_view name) {
    // Without this an empty name would match the first unnamed slot, layer 1 in a fresh table.
    if (name.empty()) return -1;
    const auto& table = names();
    for (int layer = 0; layer < kCount; ++layer)
        if (table[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string none;
    return isValid(layer) ? names()[static_cast<std::size_t>(layer)] : none;
}

void Layers::reset() { names() = builtIns(); }

}  // namespace engine
