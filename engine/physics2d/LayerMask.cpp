/*
 * Converts between layer names, layer numbers and bit masks on top of the Layers table.
 */
#include "engine/physics2d/LayerMask.h"

#include "engine/physics2d/Layers.h"

namespace engine {

int LayerMask::nameToLayer(std::string_view name) { return Layers::find(name); }

std::string LayerMask::layerToName(int layer) { return Layers::name(layer); }

// "Default" and "UI" give 1 | 32 = 33.
int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names)
        if (int layer = Layers::find(n); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

bool LayerMask::contains(int mask, int layer) {
    // The range check comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return Layers::isValid(layer) && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

}  // namespace engine
