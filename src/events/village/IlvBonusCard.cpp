/*
 * Fills one store cell from a card asset and remembers the asset, null included, so the store can
 * tell an empty cell from a filled one.
 */
#include "src/events/village/IlvBonusCard.h"

#include "engine/resources/TextTable.h"
#include "src/battle/hud/CardLook.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/widgets/TextWrap.h"

namespace game {

void IlvBonusCard::setData(const BonusCardAsset* bonusCardAsset) {
    bonusCardAsset_ = bonusCardAsset;
    if (!bonusCardAsset) return;
    CardLook::setPicture(icon, bonusCardAsset->cardIcon);
    if (textName) textName->setText(engine::Texts::get(bonusCardAsset->cardName));
    if (textDescription) {
        // The design data names its format text by key.
        StringFormation shown = bonusCardAsset->valueFormation;
        shown.content = engine::Texts::get(shown.content);
        setTextWrapped(*textDescription, shown.getFormattedContent());
    }
}

}  // namespace game
