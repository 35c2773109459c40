/*
 * Works on the registry of the current engine, so these static calls hold no layer state of their
 * own. A layer's id is its index in nameById and stays put as layers are added, while order lists
 * the ids from bottom to top. Adding or resetting edits both lists and then calls renumber, which
 * derives the values and raises the version.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/render/SortingLayerRegistry.h"

namespace engine {
namespace {
SortingLayerRegistry& registry() { return Engine::current().system<SortingLayerRegistry>(); }
}  // namespace

int SortingLayers::add(std::string_view name) { return insert(name, layerCount()); }

int SortingLayers::insert(std::string_view name, int position) {
    // An empty name has to stay impossible: idToName returns one for an unknown id, and
    // resolve(int) detects unknown ids by it.
    if (name.empty()) throw std::invalid_argument("a sorting layer needs a name");
    if (int id = nameToId(name); id >= 0) return id;
    SortingLayerRegistry& r = registry();
    int id = static_cast<int>(r.nameById.size());
    r.nameById.emplace_back(name);
    position = std::clamp(position, 0, layerCount());
    r.order.insert(r.order.begin() + position, id);
    // Values depend on the finished order, so this comes last. With only "Default" present,
    // inserting at 0 gives order {1, 0}: the new layer gets value -1 and "Default" stays at 0.
    r.renumber();
    return id;
}

bool SortingLayers::exists(std::string_view name) { return nameToId(name) >= 0; }

int SortingLayers::nameToId(std::string_view name) {
    const auto& names = registry().nameById;
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

const std::string& SortingLayers::idToName(int id) {
    static const std::string none;
    const auto& names = registry().nameById;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(id)] : none;
}

int SortingLayers::layerValue(int id) {
    const auto& values = registry().valueById;
    return id >= 0 && id < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(id)] : 0;
}

int SortingLayers::layerValue(std::string_view name) { return layerValue(nameToId(name)); }

int SortingLayers::layerCount() { return static_cast<int>(registry().order.size()); }

std::vector<std::string> SortingLayers::names() {
    std::vector<std::string> out;
    for (int id : registry().order) out.push_back(idToName(id));
    return out;
}

int SortingLayers::resolve(int id) { return idToName(id).empty() ? kDefaultId : id; }

int SortingLayers::resolve(std::string_view name) {
    if (name.empty()) return kDefaultId;
    if (int id = nameToId(name); id >= 0) return id;
    // emplace reports true only when the name was not in the set yet, which limits the warning to
    // the first lookup.
    if (registry().warned.emplace(name).second)
        Debug::logWarning("unknown sorting layer \"" + std::string(name) + "\": drawn on \"Default\"");
    return kDefaultId;
}

void SortingLayers::reset() {
    SortingLayerRegistry& r = registry();
    r.nameById = {kDefaultName};
    r.order = {kDefaultId};
    r.warned.clear();
    // The version goes up here too and is not set back, so a reader comparing versions notices the
    // reset.
    r.renumber();
}

std::uint64_t SortingLayers::version() { return registry().version; }

}  // namespace engine
