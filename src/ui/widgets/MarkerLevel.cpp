/*
 * Writes a level into the label, choosing the format on each call, so an initFormat affects only
 * later setLevel calls.
 */
#include "src/ui/widgets/MarkerLevel.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void MarkerLevel::setLevel(int level, MarkerTextType type) {
    std::string format;
    if (auto it = customFormats.find(type); it != customFormats.end()) {
        format = it->second;
    } else {
        // Reached only without a custom format for this type; anything but long or short text uses
        // the number-only key.
        const std::string_view key = type == MarkerTextType::LongText ? kLongTextKey : type == MarkerTextType::ShortText ? kShortTextKey : kNumberOnlyKey;
        format = engine::Texts::get(key);
    }
    if (textLevel) textLevel->setText(CommonUtils::FormatString(format, {FormatArg(level)}));
}

}  // namespace game
