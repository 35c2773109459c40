#pragma once
// The shop as a window: its ad-free offers go once the player sees no ads, however that came.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupShop : public Popup, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupShop";
    static constexpr std::string_view kTemplateName = "PopupShop";

    engine::Ref<engine::GameObject> itemAdFree;
    engine::Ref<engine::GameObject> itemAdFreeBundle;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void refreshAdFreeItems();
};

}  // namespace game
