/*
 * Fills the panel from one equipment asset and keeps no reference to it.
 */
#include "src/lobby/progression/PanelEquipmentEffect.h"

#include "engine/resources/TextTable.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/ui/widgets/LobbySprites.h"

namespace game {

void PanelEquipmentEffect::setData(const EquipmentAsset& equipmentAsset) {
    if (textName) textName->setText(engine::Texts::get(equipmentAsset.displayName));
    // The effect builder is given the text lookup as a function, which it can use to turn keys
    // into shown text.
    if (textEffect)
        textEffect->setText(EquipmentHelper::getEquipmentEffect(equipmentAsset, [](std::string_view key) { return engine::Texts::get(key); }));
    if (icon) icon->setSprite(LobbySprites::load(equipmentAsset.icon));
}

}  // namespace game
