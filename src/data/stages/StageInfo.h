#pragma once
// A stage's place: its flat index and id, its map and its position in the map.
#include <string>

namespace game {

struct StageInfo {
    int stageIndex = 0;
    int stageId = 0;
    int mapIndex = 0;
    int indexInMap = 0;
    int mapId = 0;
    bool operator==(const StageInfo&) const = default;
};

struct StageMapInfo {
    // Text key of the map's name.
    std::string displayName;
    int stageCount = 0;
};

}  // namespace game
