#pragma once
// "ShopDemo": the ad and store roads on one screen, usable with the mouse: watch a rewarded ad for
// diamonds through the ad gate, and buy a diamond pack through the store, each on the SDK's own sheet.
// For `rollbound --scene ShopDemo` and its test.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

void registerShopDemoScene();

class ShopDemo : public engine::Behaviour,
                 public IEventListener<PurchaseSuccessEvent>,
                 public IEventListener<PurchaseFailedEvent> {
public:
    static constexpr const char* kPlacement = "ShopDemoDiamonds";
    static constexpr int kAdReward = 50;
    static constexpr PackageType kPackage = PackageType::Diamond1;

    engine::Ref<engine::Text> diamonds, tickets, status;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void OnEvent(PurchaseFailedEvent event) override;

    void watchAd();
    void buy();

private:
    void setStatus(const std::string& text);
    engine::ListenerId waitingListener_ = 0;
};

}  // namespace game
