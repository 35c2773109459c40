#pragma once
// One of the six equipped-relic slots: the relic's icon and level, or nothing for an empty slot.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class ILvLobbyEquippedRelic : public engine::Behaviour, public IEventListener<OnRelicDataChanged> {
public:
    engine::Image* icon = nullptr;
    engine::Text* textLevel = nullptr;
    engine::GameObject* frameSelecting = nullptr;

    const RelicAsset* relicAsset() const { return relicAsset_; }
    void setData(const RelicAsset* relic);
    void updateUi();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnRelicDataChanged e) override {
        if (relicAsset_ && e.relicAsset && e.relicAsset->id == relicAsset_->id) updateUi();
    }

private:
    const RelicAsset* relicAsset_ = nullptr;
};

}  // namespace game
