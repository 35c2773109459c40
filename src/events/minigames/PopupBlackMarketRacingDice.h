#pragma once
// The racing board's small shop: spawnAmount offers drawn afresh at each opening (0 shows its empty text).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/events/minigames/ILvBlackMarketRacingDice.h"
#include "src/events/minigames/MiniGamePopup.h"

namespace game {

class PopupBlackMarketRacingDice : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBlackMarketRacingDice";
    static constexpr std::string_view kTemplateName = "PopupBlackMarketRacingDice";
    static PopupBlackMarketRacingDice* show(std::function<void()> onComplete, int spawnAmount);
    static constexpr const char* kRowTemplate = "templates/minigames/BlackMarketRacingDiceRow";

    engine::Ref<engine::GameObject> itemContainer;
    engine::Ref<engine::GameObject> textHasNoItem;
    bool hasItems = false;
    std::vector<engine::Ref<ILvBlackMarketRacingDice>> rows;

    void setData(std::function<void()> callbackClose, int spawnAmount);
    // Offers drawn from the market's tables.
    void spawnItem(int amount);

private:
    void setUpWithoutData() override { setData({}, 0); }
};

}  // namespace game
