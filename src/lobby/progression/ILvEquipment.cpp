/*
 * Shows one equipment cell and moves the selection marker between cells. A tap only passes the
 * cell to the list, while setSelecting moves the marker and records this cell as the list's
 * selectedItem.
 */
#include "src/lobby/progression/ILvEquipment.h"

#include "engine/core/GameObject.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupListEquipment.h"

namespace game {

void ILvEquipment::setData(const EquipmentAsset& equipmentAsset) {
    equipmentAsset_ = &equipmentAsset;
    if (icon) icon->setSprite(LobbySprites::load(equipmentAsset.icon));
    if (markerSelecting) markerSelecting->setActive(false);
}

void ILvEquipment::setSelecting() {
    PopupListEquipment* list = PopupListEquipment::instance();
    // The old marker is reached through selectedItem, so it goes out before selectedItem is
    // overwritten.
    if (list && list->selectedItem && list->selectedItem != this && list->selectedItem->markerSelecting)
        list->selectedItem->markerSelecting->setActive(false);
    if (markerSelecting) markerSelecting->setActive(true);
    if (list) list->selectedItem = this;
}

void ILvEquipment::onClick() {
    if (PopupListEquipment* list = PopupListEquipment::instance()) list->onSelectItem(this);
}

}  // namespace game
