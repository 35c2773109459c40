/*
 * Fills a fate's description text with its formatted first value.
 */
#include "src/board/tables/FateHelper.h"

#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"

namespace game {

std::string FateHelper::getStringFateEffect(const FateAsset& fateAsset) {
    // A value1 of 0.25 is shown as 25, but for the unscaled fate 0.25 stays 0.25.
    const float shown = fateAsset.id == kUnscaledFateId ? fateAsset.value1 : fateAsset.value1 * 100.0f;
    return CommonUtils::FormatString(engine::Texts::get(fateAsset.description), {FormatArg(display::NumberFormat::formatNumber(shown))});
}

}  // namespace game
