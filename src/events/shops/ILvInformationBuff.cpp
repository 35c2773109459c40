/*
 * Fills one element's row by comparing the party's activated threshold with the tiers in the
 * design data. setData stores that threshold first, because the highlight and the tier texts are
 * worked out from it. Each tier text is then built from the tier's buff entries, and the tier that
 * counts as current gets the active wording and also writes the description.
 */
#include "src/events/shops/ILvInformationBuff.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/BuffHelper.h"
#include "src/board/player/Player.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/ValueDisplay.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {
namespace {

// Returns the first elemental entry for this element, or null when the design data has none; the
// pointer leads into the shared asset list and is not owned.
const BuffFormationAsset* elementAsset(Elemental elemental) {
    for (const BuffFormationAsset& asset : PersistenceAsset::instance().listBuffFormationAsset)
        if (asset.isBuffElemental && asset.elemental == elemental) return &asset;
    return nullptr;
}

bool isLightOrShadow(Elemental elemental) { return elemental == Elemental::Light || elemental == Elemental::Shadow; }

// Light and Shadow show one tier: their first, which the design data sets (one hero where it has that key).
int firstTier(Elemental elemental) {
    const BuffFormationAsset* asset = elementAsset(elemental);
    return asset && !asset->mapBuffFormation.empty() ? asset->mapBuffFormation.begin()->first : 1;
}

}  // namespace

void ILvInformationBuff::setData(const Player* player) {
    if (icon) icon->setSprite(engine::Resources::load<engine::Sprite>(IngameResourceHolder::elementIconPath(elemental)));
    if (iconText)
        iconText->setText(CommonUtils::FormatString(engine::Texts::get("offers.synergy.element"),
                                                    engine::Texts::get("offers.synergy.name." + enumName(elemental))));
    // Must be set before updateTier, which reads it; without a player it is 0 and the row shows as
    // inactive.
    threshold_ = player ? player->getActivatedBuffThreshold(elemental) : 0;
    setIsActive(threshold_ > 0);
    if (isLightOrShadow(elemental)) {
        if (x4Text) x4Text->gameObject()->setActive(false);
        updateTier(x2Text.get(), firstTier(elemental));
    } else {
        updateTier(x2Text.get(), 2);
        updateTier(x4Text.get(), 4);
    }
}

void ILvInformationBuff::setIsActive(bool value) {
    isActive_ = value;
    if (active) active->setActive(value);
    // The two item nodes take the inverse flag: a reached tier sets positive to false.
    if (itemBg) itemBg->setPositive(!value);
    if (itemFrame) itemFrame->setPositive(!value);
}

void ILvInformationBuff::updateTier(engine::Text* text, int tier) {
    const BuffFormationAsset* asset = elementAsset(elemental);
    if (!text || !asset) return;
    int current = 0;
    // Keeps the last key within the threshold, which is the highest one reached as long as the
    // keys come in ascending order. With tiers 2 and 4 and a threshold of 3, current is 2, so the
    // 2 text is active and the 4 text is not; at 4 the 2 text takes the inactive wording.
    for (const auto& [key, list] : asset->mapBuffFormation)
        if (key <= threshold_) current = key;
    std::string lines;
    if (auto it = asset->mapBuffFormation.find(tier); it != asset->mapBuffFormation.end())
        for (const BuffFormation& entry : it->second.list) {
            if (!lines.empty()) lines += engine::Texts::get("offers.synergy.separator");
            lines += buildBuffLine(entry, tier == current);
        }
    const std::string name = engine::Texts::get("offers.synergy.name." + enumName(elemental));
    if (tier == current) {
        text->setText(CommonUtils::FormatString(engine::Texts::get("offers.synergy.tierActive"), tier, name, lines));
        if (description) {
            // Works on a copy, since the content key is swapped for its text and the shared asset
            // must keep the key.
            StringFormation rendered = asset->description;
            rendered.content = engine::Texts::get(rendered.content);
            description->setText(CommonUtils::FormatString(engine::Texts::get("offers.synergy.description"),
                                                           display::getFormattedContent(rendered)));
        }
    } else {
        text->setText(CommonUtils::FormatString(engine::Texts::get("offers.synergy.tierInactive"), tier, name, lines));
    }
}

std::string ILvInformationBuff::buildBuffLine(const BuffFormation& entry, bool isCurrent) {
    const std::string sign = engine::Texts::get(entry.buffValue.value > 0 ? "offers.synergy.plus" : "offers.synergy.minus");
    // The sign is left out of the value because the text chosen above already supplies it.
    const std::string value = display::getDisplayedValue(entry.buffValue, SignOption::Never);
    const std::string inner = CommonUtils::FormatString(
        engine::Texts::get(isCurrent ? "offers.synergy.valueCurrent" : "offers.synergy.value"), sign, value);
    return CommonUtils::FormatString(engine::Texts::get("offers.synergy.line"), BuffHelper::getBuffTargetPrimaryKey(entry.target),
                                     BuffHelper::getBuffTargetSecondaryKey(entry.target), inner);
}

}  // namespace game
