#pragma once
// The equipment list: one cell per piece of equipment of the design data and the effect of the chosen one,
// or a no-equipment look when there is none. The chosen cell is held here, one per window.
#include <vector>

#include "engine/core/Object.h"
#include "src/lobby/progression/ILvEquipment.h"
#include "src/lobby/progression/PanelEquipmentEffect.h"
#include "src/ui/popups/PopupSingleton.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupListEquipment : public PopupSingleton<PopupListEquipment> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupListEquipment";
    static constexpr std::string_view kTemplateName = "PopupListEquipment";

    engine::TemplateBuilder itemTemplate;
    engine::Transform* layout = nullptr;
    PanelEquipmentEffect* panelEquipmentEffect = nullptr;
    ItemNode* nodePanelEffect_NoEquipment = nullptr;
    std::vector<ILvEquipment*> listItem;
    ILvEquipment* selectedItem = nullptr;

    void start() override;
    void fillFromDesign();
    void selectFirst();
    void onSelectItem(ILvEquipment* item);
};

}  // namespace game
