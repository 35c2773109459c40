#pragma once
// One relic of the relic collection: icon on its grade's pedestal, level, spare-card bar and a marker lit while
// an upgrade would go through. A tap opens the relic window.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/BalanceWatch.h"
#include "src/lobby/collections/UiSliderReservedCard.h"

namespace game {

class ILvLobbyRelic : public engine::Behaviour, public IEventListener<OnRelicDataChanged> {
public:
    engine::Text* textName = nullptr;
    engine::Text* textLevel = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* framePedestal = nullptr;
    UiSliderReservedCard* sliderReservedCard = nullptr;
    engine::GameObject* groupLevel = nullptr;
    engine::GameObject* markerUpgradable = nullptr;
    int relicLevel = 0;

    // Owned, below the top level, with the cards and the gold for the next one.
    static bool canUpgradeNow(const RelicAsset& relic);

    const RelicAsset* relicAsset() const { return relicAsset_; }
    bool isOwned() const { return isOwned_; }
    void setData(const RelicAsset& relic, bool owned);
    void updateUi();
    void onClick();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnRelicDataChanged e) override {
        if (e.relicAsset && relicAsset_ && e.relicAsset->id == relicAsset_->id) updateUi();
    }

private:
    const RelicAsset* relicAsset_ = nullptr;
    bool isOwned_ = false;
    BalanceWatch balances_{[this] { updateUi(); }};
};

}  // namespace game
