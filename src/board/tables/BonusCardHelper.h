#pragma once
// In-run coin prices of the bonus cards and their design values.
#include "src/data/design/CardEnums.h"

namespace game {

class BonusCardHelper {
public:
    BonusCardHelper() = delete;

    static int getPrice(BonusCardId bonusCardId);
    // The first value of the first design record of that card; 0 when the design has none.
    static float getFirstValueBuff(BonusCardId bonusCardId);
};

}  // namespace game
