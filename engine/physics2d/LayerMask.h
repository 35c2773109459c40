#pragma once
// Layer masks are ints with bit n set for layer n; these turn layer names into layers and masks.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kAllLayers = -1;
    static constexpr int kNothing = 0;

    // Layer of a name, or -1 when no layer has that name.
    static int nameToLayer(std::string_view name);
    // Name of a layer, or "".
    static std::string layerToName(int layer);
    // The mask of the named layers; names of no layer add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int getMask(const Names&... names) {
        return getMask({std::string_view(names)...});
    }
    // Whether a layer is in a mask; out-of-range layers are in none.
    static bool contains(int mask, int layer);
};

}  // namespace engine
