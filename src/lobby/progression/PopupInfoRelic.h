#pragma once
// The relic window: grade, element restriction and effect at the relic's level, the cards and gold the next
// level costs, and an upgrade button.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/UiSliderReservedCard.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupInfoRelic : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupInfoRelic";
    static constexpr std::string_view kTemplateName = "PopupInfoRelic";
    static constexpr float kToastSeconds = 1.5f;
    static constexpr int kNotOwnedLevel = 99;
    static constexpr std::string_view kShortageColour = "#FF5A5A";
    static constexpr std::string_view kNormalColour = "#FFFFFF";

    engine::Image* icon = nullptr;
    engine::Image* framePedestal = nullptr;
    engine::Image* frameBgGrade = nullptr;
    engine::Image* iconPriceCard = nullptr;
    engine::Text* textName = nullptr;
    engine::Text* textGrade = nullptr;
    engine::Text* textLevel = nullptr;
    engine::Text* textElementalExclusive = nullptr;
    engine::Text* textDescription = nullptr;
    engine::Text* textPriceGold = nullptr;
    engine::Text* textPriceCard = nullptr;
    UiSliderReservedCard* sliderReservedCard = nullptr;
    ItemNode* nodeOwned = nullptr;
    ButtonText* buttonUpgrade = nullptr;
    engine::GameObject* markerUpgrade = nullptr;
    bool isOwned = false;
    int relicLevel = 0;
    int upgradeCardCost = 0;
    int goldPrice = 0;

    static PopupInfoRelic* show(const RelicAsset& relic);
    // The effect lines of a relic at a level, as the level applies them (nothing upgraded at level 1).
    static std::string effectAtLevel(const RelicAsset& relic, int level);

    const RelicAsset* relicAsset() const { return relicAsset_; }
    void setData(const RelicAsset& relic);
    void updateUpgrade();
    // True when the relic went up a level.
    bool onClickButtonUpgrade();

private:
    void updateRelicStatic();
    const RelicAsset* relicAsset_ = nullptr;
};

}  // namespace game
