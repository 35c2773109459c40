/*
 * Gives slot i the card entry i: with three cards and five slots, slots 3 and 4 are switched off,
 * while entries beyond the last slot are not shown.
 */
#include "src/events/dungeons/PanelListMagicCardSelected.h"

#include "engine/core/GameObject.h"

namespace game {

void PanelListMagicCardSelected::init(const std::vector<MagicCardBuffEntry>& listMagicCardStarHolder) {
    for (std::size_t i = 0; i < listMagicCardSlot.size(); ++i) {
        ILvMagicCardInventory* slot = listMagicCardSlot[i].get();
        if (!slot) continue;
        const bool shown = i < listMagicCardStarHolder.size();
        slot->gameObject()->setActive(shown);
        if (shown) slot->setData(listMagicCardStarHolder[i], false);
    }
}

}  // namespace game
