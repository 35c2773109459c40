/*
 * Answers two look-ups by bonus card id: the price comes from a fixed switch here, the buff value
 * from the design data.
 */
#include "src/board/tables/BonusCardHelper.h"

#include "src/data/design/PersistenceAsset.h"

namespace game {

int BonusCardHelper::getPrice(BonusCardId bonusCardId) {
    switch (bonusCardId) {
        case BonusCardId::Move1Tile: return 50;
        case BonusCardId::Move2Tile: return 100;
        case BonusCardId::Move3Tile: return 150;
        case BonusCardId::Move4Tile: return 200;
        case BonusCardId::Move5Tile: return 250;
        case BonusCardId::Move6Tile: return 300;
        case BonusCardId::Healing: return 400;
        case BonusCardId::Revival: return 600;
        case BonusCardId::Discount: return 500;
        case BonusCardId::Gold: return 100;
        case BonusCardId::Diamond: return 150;
        // An id without its own case is priced 0, so a card added to the enum costs nothing until
        // it gets a line above.
        default: return 0;
    }
}

float BonusCardHelper::getFirstValueBuff(BonusCardId bonusCardId) {
    const BonusCardAsset* card = PersistenceAsset::instance().getBonusCard(bonusCardId);
    // A card missing from the design data gives 0 rather than a null access.
    return card ? card->valueFormation.firstValue() : 0.0f;
}

}  // namespace game
