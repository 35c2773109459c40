#pragma once
// The name, icon and effect text of one piece of equipment.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class PanelEquipmentEffect : public engine::Behaviour {
public:
    engine::Text* textName = nullptr;
    engine::Text* textEffect = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* icon = nullptr;

    void setData(const EquipmentAsset& equipmentAsset);
};

}  // namespace game
