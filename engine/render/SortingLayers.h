#pragma once
// The named sorting layers in draw order, bottom first. "Default" always exists (id 0); the game adds its
// own layers at start-up. Ids stay fixed once given; a layer's value is its place relative to "Default",
// so layers below it have negative values. The layers belong to the current engine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static constexpr int kDefaultId = 0;
    static constexpr const char* kDefaultName = "Default";

    // Adds a layer on top of all others and returns its id; a name already present keeps its place and id.
    // Throws std::invalid_argument for an empty name.
    static int add(std::string_view name);
    // The same, at a place in the order: 0 puts it at the bottom, layerCount() or more on top.
    static int insert(std::string_view name, int position);

    static bool exists(std::string_view name);
    // -1 when no layer has that name.
    static int nameToId(std::string_view name);
    // An empty name for an unknown id.
    static const std::string& idToName(int id);
    // Place in the draw order relative to "Default"; 0 for an unknown id (it draws as "Default").
    static int layerValue(int id);
    static int layerValue(std::string_view name);
    static int layerCount();
    // Names in draw order, bottom first.
    static std::vector<std::string> names();

    // The id a renderer takes for a layer name: an empty name means "Default", and so does an unknown one,
    // which is logged once per name.
    static int resolve(std::string_view name);
    // The id a renderer takes for a layer id: an unknown one means "Default".
    static int resolve(int id);

    // Back to "Default" alone (tests).
    static void reset();
    // Changes whenever a layer's value may have changed.
    static std::uint64_t version();
};

}  // namespace engine
