/*
 * Tells the RenderSystem that the draw order changed when a group is enabled or disabled, and
 * passes layer choices through SortingLayers::resolve, so an unknown layer is stored as the
 * default one.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void SortingGroup::onEnable() { RenderSystem::orderChanged(); }
void SortingGroup::onDisable() { RenderSystem::orderChanged(); }

const std::string& SortingGroup::sortingLayerName() const { return SortingLayers::idToName(sortingLayerId_); }

void SortingGroup::setSortingLayerName(std::string_view name) { sortingLayerId_ = SortingLayers::resolve(name); }

void SortingGroup::setSortingLayerID(int id) {
    sortingLayerId_ = SortingLayers::resolve(id);
}

}  // namespace engine
