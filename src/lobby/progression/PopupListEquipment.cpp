/*
 * Creates the equipment cells when the window starts and selects the first, which sends its asset
 * to the effect panel. start() fills before it selects, since selectFirst() takes its cell from
 * listItem.
 */
#include "src/lobby/progression/PopupListEquipment.h"

#include "engine/core/GameObject.h"

namespace game {

void PopupListEquipment::start() {
    fillFromDesign();
    selectFirst();
}

void PopupListEquipment::fillFromDesign() {
    // A list that already has cells is left as it is, so calling this again adds no duplicates.
    if (!itemTemplate || !listItem.empty()) return;
    for (const EquipmentAsset& equipment : PersistenceAsset::instance().listEquipment) {
        engine::GameObject* go = engine::Object::instantiate(itemTemplate, layout);
        go->setName("Equipment" + std::to_string(equipment.id));
        auto* item = go->getComponent<ILvEquipment>();
        item->setData(equipment);
        listItem.push_back(item);
    }
}

void PopupListEquipment::selectFirst() {
    if (!listItem.empty()) onSelectItem(listItem.front());
    if (nodePanelEffect_NoEquipment) nodePanelEffect_NoEquipment->setPositive(!listItem.empty());
}

void PopupListEquipment::onSelectItem(ILvEquipment* item) {
    // A null cell or one without data is ignored, and the panel keeps its previous effect.
    if (!item || !item->equipmentAsset()) return;
    if (panelEquipmentEffect) panelEquipmentEffect->setData(*item->equipmentAsset());
    item->setSelecting();
}

}  // namespace game
