/*
 * Walks the hero's base stats in map order and creates a row for each under the layout, taking the
 * displayed value from the battle status.
 */
#include "src/events/popups/PanelAttributeDetails.h"

#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/UnitAssets.h"
#include "src/events/popups/ILvAttribute.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

void PanelAttributeDetails::init(const RHero& hero) {
    if (!hero.heroAsset) return;
    const HeroStatus* stat = hero.battleStat();
    int i = 0;
    for (const auto& [type, value] : hero.heroAsset->mapBaseStat) {
        ILvAttribute* row = iLvAttribute.instantiate(layoutAttribute.get());
        if (!row) break;
        // Without a battle status the row still appears, with an empty value.
        row->setData(enumName(type), stat ? stat->getStringValueBuffStat(type) : std::string());
        // Row 0 gets the positive frame, row 1 the other, and so on.
        if (ItemNode* frame = row->itemNodeFrame.get()) frame->setPositive(i % 2 == 0);
        ++i;
    }
}

}  // namespace game
