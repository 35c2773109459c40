#pragma once
// The daily shop panel: its rows re-roll once per calendar day (the DailyShop counter) and otherwise
// come back from their stored state.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/core/events/PackageType.h"
#include "src/data/design/UnitEnums.h"
#include "src/shop/rows/ItemPackageDailyShop.h"

namespace game {

class PanelDailyShop : public engine::Behaviour {
public:
    std::vector<engine::Ref<ItemPackageDailyShop>> listItemPackageDailyShop;

    void start() override;
    // Rolls when the day's step is there, else restores.
    void refreshRows();
    const std::vector<int>& getListAffectedKeyExclusive(PackageType packageType);
    Profession getRandomProfessionWithFilter(const std::function<bool(Profession)>& predicate) const;
    static float getMultiplierPriceByGrade(Grade grade);

private:
    std::vector<int> excluded_;
};

}  // namespace game
