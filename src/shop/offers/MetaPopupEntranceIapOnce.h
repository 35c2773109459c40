#pragma once
// A lobby entrance to a one-time offer: hidden once its package has been bought, gone soon after a purchase.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/resources/MetaPopupEntranceWithId.h"

namespace game {

class MetaPopupEntranceIapOnce : public MetaPopupEntranceWithId, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr double kRemoveDelaySeconds = 0.1;

    PackageType packageType = PackageType::None;
    engine::Ref<engine::GameObject> root;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;

private:
    void updateVisibility();
    static engine::Routine removeLater(MetaPopupEntranceIapOnce* self);
};

}  // namespace game
