/*
 * Fills a card's picture, name and effect text from the bonus card asset with the given id.
 */
#include "src/battle/presentation/VfxBonusCard.h"

#include "engine/resources/TextTable.h"
#include "src/battle/hud/CardLook.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

void VfxBonusCard::setData(int id) {
    const BonusCardAsset* asset = nullptr;
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCard)
        if (card.id == id) {
            asset = &card;
            break;
        }
    if (!asset) return;
    // This points at the element inside the persistent list, so it holds only while that list is
    // not rebuilt.
    cardAsset_ = asset;
    CardLook::setPicture(icon.get(), asset->cardIcon);
    if (engine::Text* name = textName.get()) name->setText(engine::Texts::get(asset->cardName));
    if (engine::Text* description = textDescription.get()) {
        // Working on a copy lets the text key be replaced by the looked-up text without altering
        // the shared asset.
        StringFormation shown = asset->valueFormation;
        shown.content = engine::Texts::get(shown.content);
        description->setText(shown.getFormattedContent());
    }
}

}  // namespace game
