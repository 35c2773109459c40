/*
 * Gives ad and purchase tests a running shop and a written trace of what passed over the event
 * bus. startShop brings up the resources, the SDK, the services and the ad manager in that order,
 * and BusRecorder, one of the services, turns the events it hears into short strings that a test
 * can compare as a list, order included. The constructor starts nothing: recorder and tickets are
 * null until a test calls startShop.
 */
#pragma once
// A world with the SDK started, the ad manager initialised (its tracker beside it), the sound manager
// listening to ads and the free-ad-ticket counter enabled; bus events of ads and purchases recorded.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/EventRegister.h"
#include "src/core/events/IEventListener.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/ads/IngamePausingTracker.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/ui/audio/SoundManager.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {

// Listens just while it is enabled: what onEnable registers, onDisable takes off again, for the
// same three event types. A type added to one must be added to the other, or the bus keeps an
// entry for a disabled recorder.
struct BusRecorder : engine::Behaviour,
                     IEventListener<AdActionEvent>,
                     IEventListener<PurchaseSuccessEvent>,
                     IEventListener<PurchaseFailedEvent> {
    std::vector<std::string> events;
    void onEnable() override {
        EventRegister::StartEventListener<AdActionEvent>(this);
        EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
        EventRegister::StartEventListener<PurchaseFailedEvent>(this);
    }
    void onDisable() override {
        EventRegister::StopEventListener<AdActionEvent>(this);
        EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
        EventRegister::StopEventListener<PurchaseFailedEvent>(this);
    }
    void OnEvent(AdActionEvent e) override {
        // An action other than Show is written as Hide.
        events.push_back(std::string(e.adAction == AdActionEvent::AdAction::Show ? "Show " : "Hide ") + enumName(e.adFormat));
    }
    void OnEvent(PurchaseSuccessEvent e) override { events.push_back("Success " + enumName(e.packageType)); }
    // A failure is written with the store's product id, a success with the name of its package
    // type, such as "Success Diamond1".
    void OnEvent(PurchaseFailedEvent e) override { events.push_back("Failed " + e.pid); }
};

class ShopFixture : public SdkFixture {
protected:
    // The SDK started, the manager's init run (0.1 s scheduled, 0.1 s more) and its first loads sent.
    void startShop() {
        engine::Texts::load(engine::Texts::defaultFile());
        FreeAdTicketResource::instance().init();
        DiamondResource::instance().init();
        startSdk();
        auto* services = engine::GameObject::create("Services");
        // Added before the ad manager's init, so events sent during that init are recorded as
        // well.
        recorder = services->addComponent<BusRecorder>();
        services->addComponent<SoundManager>();
        tickets = services->addComponent<FreeAdTicketMeta>();
        AdManager::instance()->startupInit();
        stepSeconds(0.5);
    }
    IngamePausingTracker* tracker() { return IngamePausingTracker::instance(); }
    IngamePausingSource source() { return tracker() ? tracker()->pausingSource : IngamePausingSource::None; }

    BusRecorder* recorder = nullptr;
    FreeAdTicketMeta* tickets = nullptr;
};

}  // namespace game::testing
