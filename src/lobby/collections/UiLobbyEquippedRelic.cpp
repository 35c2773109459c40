/*
 * Gives each slot the formation's relic at the same index; slots beyond the formation's end get
 * null, which setData must accept.
 */
#include "src/lobby/collections/UiLobbyEquippedRelic.h"

#include "engine/core/GameObject.h"
#include "src/data/relics/RelicHelper.h"

namespace game {

void UiLobbyEquippedRelic::fillFromFormation() {
    const auto& slots = RelicHelper::relicFormation().listCurrentAsset();
    for (std::size_t i = 0; i < listItemEquipped.size(); ++i)
        listItemEquipped[i]->setData(i < slots.size() ? slots[i] : nullptr);
}

}  // namespace game
