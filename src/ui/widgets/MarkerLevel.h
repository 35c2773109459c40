#pragma once
// The level label of a row, written through a built-in format of its kind or one the owner gives.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/ui/widgets/MarkerInterfaces.h"

namespace game {

class MarkerLevel : public engine::Behaviour, public IMarkerLevel {
public:
    // Text keys of the built-in formats; each takes the level as its one argument.
    static constexpr std::string_view kNumberOnlyKey = "marker.level.numberOnly";
    static constexpr std::string_view kShortTextKey = "marker.level.shortText";
    static constexpr std::string_view kLongTextKey = "marker.level.longText";

    engine::Text* textLevel = nullptr;
    std::map<MarkerTextType, std::string> customFormats;

    void initFormat(MarkerTextType type, const std::string& format) override { customFormats[type] = format; }
    void setLevel(int level, MarkerTextType type) override;
};

}  // namespace game
