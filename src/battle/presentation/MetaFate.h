#pragma once
// The fate card's price label: the price, behind a prefix telling whether the run player holds a fate card to
// pay with. It refreshes on start and whenever the run's fate cards change.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/CardAssets.h"

namespace game {

class MetaFate : public SingletonBehaviour<MetaFate>, public IEventListener<OnIngameFateCardUpdatedEvent> {
public:
    static constexpr int priceFateCard = 1;

    // Set by the scene.
    engine::Ref<engine::Text> textPrice;

    void start() override { updateTextPrice(); }
    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnIngameFateCardUpdatedEvent) override { updateTextPrice(); }

    void updateTextPrice();
    void onClaimFate(const FateAsset& fateAsset) { claimedFate_ = fateAsset; }
    void onClickButtonBuy() {}

    const std::optional<FateAsset>& claimedFate() const { return claimedFate_; }

private:
    std::optional<FateAsset> claimedFate_;
};

}  // namespace game
