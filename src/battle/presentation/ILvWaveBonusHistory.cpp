/*
 * Fills the entry from one asset: the name is looked up by the asset's text key and tinted in its
 * colour, the effect line comes from WaveBonusHelper, and a missing label is skipped.
 */
#include "src/battle/presentation/ILvWaveBonusHistory.h"

#include "engine/resources/TextTable.h"
#include "src/data/design/CardAssets.h"
#include "src/data/tables/SmallTables.h"

namespace game {

void ILvWaveBonusHistory::setData(const WaveBonusAsset& asset) {
    if (engine::Text* name = textName.get()) {
        name->setText(engine::Texts::get(asset.displayName));
        name->setColor(asset.colorTextName);
    }
    if (engine::Text* effect = textEffect.get()) effect->setText(WaveBonusHelper::getStringWaveBonusEffect(asset));
}

}  // namespace game
