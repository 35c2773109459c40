#pragma once
// A world's answers to which image file, if any, stands on disk for a picture path. The packaged assets do
// not change while the game runs, and a scene asks for the same pictures over and over (every copy of a
// pooled unit draws the same ones), each answer costing a look at the disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/EngineSystem.h"
#include "engine/core/StringHash.h"

namespace engine {

class ImageFiles : public EngineSystem {
public:
    // The assets root the answers were found under; a new root starts them afresh.
    std::filesystem::path root;
    // By normalised path.
    std::unordered_map<std::string, std::optional<std::filesystem::path>, StringHash, std::equal_to<>> found;
};

}  // namespace engine
