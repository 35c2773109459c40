#pragma once
// The raw text of a packaged .json or .txt file, as Resources::load<TextAsset> returns it.
#include <string>

namespace engine {

struct TextAsset {
    std::string name;  // the last segment of its resource path
    std::string text;
};

}  // namespace engine
