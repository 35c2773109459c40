#pragma once
// A world's loaded skeleton data, by normalised file path, so that figures of one kind share their data.
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class SkeletonData;

class SkeletonDataCache : public EngineSystem {
public:
    std::map<std::string, std::shared_ptr<const SkeletonData>> files;
};

}  // namespace engine
