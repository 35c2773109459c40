#pragma once
// One piece of equipment in the equipment list: its icon and a marker while it is the chosen one.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class ILvEquipment : public engine::Behaviour {
public:
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* markerSelecting = nullptr;

    const EquipmentAsset* equipmentAsset() const { return equipmentAsset_; }
    void setData(const EquipmentAsset& equipmentAsset);
    // Lights this cell's marker and puts out the one the list chose before.
    void setSelecting();
    void onClick();

private:
    const EquipmentAsset* equipmentAsset_ = nullptr;
};

}  // namespace game
