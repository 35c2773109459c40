/*
 * Builds a small shop screen whose buttons start a rewarded ad, a purchase or the free-ticket
 * popup. The scene builder first makes sure that the services exist, then creates the texts, the
 * ShopDemo component that refers to them, and the buttons. Results come back by two roads: the ad
 * answers through callbacks, the store through events that ShopDemo listens to between onEnable
 * and onDisable. Both end in setStatus, while the diamond and ticket counts are read afresh in
 * update().
 */
#include "src/scenes/demos/ShopDemoScene.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/core/events/EventRegister.h"
#include "src/data/DataEvents.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/scenes/SceneKit.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
using namespace scenekit;

// Finds the component by its object's name, so that name has to match the one used in
// buildShopDemo. The buttons call this at each click and hold no pointer; without the object the
// click does nothing.
ShopDemo* demo() {
    engine::GameObject* go = engine::GameObject::find("ShopDemo");
    return go ? go->getComponent<ShopDemo>() : nullptr;
}

// What the start-up scene brings when the demo is opened on its own.
void ensureServices() {
    if (!HalvexSDK::instance()) engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
    if (!CpsIap::instance()) {
        engine::GameObject* services = engine::GameObject::create("ShopServices");
        // Keeps the services through a scene change, so on a second visit the CpsIap check above
        // finds them and no second set is made.
        engine::Object::dontDestroyOnLoad(services);
        services->addComponent<CpsIap>();
        services->addComponent<FreeAdTicketMeta>();
        services->addComponent<SoundManager>();
    }
    // A key that is not set is taken as the sign that init() has not run yet, so a resource that
    // was set up earlier is not initialised again.
    if (!DiamondResource::instance().mPrefKey()) DiamondResource::instance().init();
    if (!FreeAdTicketResource::instance().mPrefKey()) FreeAdTicketResource::instance().init();
}

void buildShopDemo(engine::Scene&) {
    buildCanvasGlobal();
    ensureServices();
    engine::GameObject* canvas = localCanvas("ShopDemoCanvas", 0);
    engine::Transform* root = canvas->transform();
    panel("Background", root, {0.10f, 0.12f, 0.19f, 1});
    label("Title", root, text("shopDemo.title"), {0, 820}, 64);
    engine::GameObject* diamonds = label("Diamonds", root, "", {0, 560}, 48);
    engine::GameObject* tickets = label("Tickets", root, "", {0, 460}, 40);
    engine::GameObject* status = label("Status", root, text("shopDemo.status.ready"), {0, -700}, 40);

    auto* behaviour = engine::GameObject::create("ShopDemo")->addComponent<ShopDemo>();
    behaviour->diamonds = diamonds->getComponent<engine::Text>();
    behaviour->tickets = tickets->getComponent<engine::Text>();
    behaviour->status = status->getComponent<engine::Text>();

    // The caption takes its amount from the same constant that watchAd() grants, so the offer and
    // the reward cannot drift apart.
    textButton("WatchAd", root, text("shopDemo.watchAd", ShopDemo::kAdReward), {0, 120}, {760, 150}, kAcceptColor)
        ->onClick.addListener([] {
            if (ShopDemo* d = demo()) d->watchAd();
        });
    textButton("BuyPack", root, text("shopDemo.buy", IapHelper::getFormattedLocalizedPrice(ShopDemo::kPackage)), {0, -100},
               {760, 150}, kNeutralColor)
        ->onClick.addListener([] {
            if (ShopDemo* d = demo()) d->buy();
        });
    textButton("FreeAdTickets", root, text("shopDemo.freeAdTickets"), {0, -320}, {760, 150}, kNeutralColor)
        ->onClick.addListener([] {
            if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFreeAdTicket();
        });
}

}  // namespace

void registerShopDemoScene() { engine::SceneManager::registerScene("ShopDemo", buildShopDemo); }

// Once the scene stands: the ad manager's start-up needs a live host for its timed call.
void ShopDemo::start() {
    if (!AdManager::instance()->isInitialized()) AdManager::instance()->startupInit();
}

void ShopDemo::onEnable() {
    EventRegister::StartEventListener<PurchaseSuccessEvent>(this);
    EventRegister::StartEventListener<PurchaseFailedEvent>(this);
    engine::Ref<ShopDemo> self(this);
    // The id returned here is the only handle for removing this listener, so it is kept for
    // onDisable. The callback goes through a Ref and does nothing if the component is gone.
    waitingListener_ = DataEvents::listen<PaidOrderWaiting>([self](const PaidOrderWaiting& w) {
        if (ShopDemo* d = self.get()) d->setStatus(scenekit::text("shopDemo.status.waiting", std::to_string(w.order.gameOrderId)));
    });
}

// Undoes each registration of onEnable; a listener added there needs its counterpart here, or
// turning the component off and on would register it again.
void ShopDemo::onDisable() {
    EventRegister::StopEventListener<PurchaseSuccessEvent>(this);
    EventRegister::StopEventListener<PurchaseFailedEvent>(this);
    DataEvents::unlisten<PaidOrderWaiting>(waitingListener_);
}

// Reading the values each frame means that a grant from the ad, the store or a popup shows up
// without any of them having to notify this screen.
void ShopDemo::update() {
    if (engine::Text* d = diamonds.get()) d->setText(scenekit::text("shopDemo.diamonds", DiamondResource::value()));
    if (engine::Text* t = tickets.get()) t->setText(scenekit::text("shopDemo.tickets", FreeAdTicketResource::value()));
}

void ShopDemo::watchAd() {
    engine::Ref<ShopDemo> self(this);
    AdHelper::showRewardedVideoValidated(
        kPlacement,
        [self] {
            // Granted before the Ref is tested: the reward is paid even if the screen closed while
            // the ad ran, and just the status text needs the live component.
            DiamondResource::update(kAdReward, true, true);
            if (ShopDemo* d = self.get()) d->setStatus(scenekit::text("shopDemo.status.rewarded", kAdReward));
        },
        [self] {
            if (ShopDemo* d = self.get()) d->setStatus(scenekit::text("shopDemo.status.noReward"));
        });
}

void ShopDemo::buy() {
    // Set before the purchase starts, so that an answer arriving during buyProduct itself replaces
    // this text instead of being overwritten by it.
    setStatus(scenekit::text("shopDemo.status.paying"));
    IapHelper::buyProduct(kPackage);
}

void ShopDemo::OnEvent(PurchaseSuccessEvent event) {
    setStatus(scenekit::text("shopDemo.status.bought", enumName(event.packageType)));
}

// The event's contents are not read, so each failed purchase shows the same cancelled text,
// whatever its cause.
void ShopDemo::OnEvent(PurchaseFailedEvent) { setStatus(scenekit::text("shopDemo.status.cancelled")); }

void ShopDemo::setStatus(const std::string& value) {
    if (engine::Text* s = status.get()) s->setText(value);
}

}  // namespace game
