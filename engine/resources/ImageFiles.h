#pragma once
// A world's answers to which image file, if any, stands on disk for a picture path. The packaged assets do
// not change while the game runs, and a scene asks for the same pictures over and over (every copy of a
// pooled unit draws the same ones), each answer costing a look at the disk.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/EngineSystem.h"

namespace engine {

class ImageFiles : public EngineSystem {
public:
    // By the assets root and the normalised path, which together name the place looked at.
    std::unordered_map<std::string, std::optional<std::filesystem::path>> found;
};

}  // namespace engine
