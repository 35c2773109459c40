// "ShopPage": the shop page alone over a plain background, with what the start-up scene brings for it (the
// data modules, the SDK, the store client and the granting); ShopBattlePass, ShopMembership, ShopWindow and
// ShopDailyDeal open that window; ShopChests shows the chests and limited offers below the page instead.
#include <string>

#include "engine/scene/SceneManager.h"
#include "src/ui/resources/UiResourceDiamond.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/demos/ShopPageViewer.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/sdk/bridge/HalvexSDK.h"
#include "src/shop/freeadticket/FreeAdTicketMeta.h"
#include "src/shop/offers/PopupBattlePass.h"
#include "src/shop/offers/PopupDailyDeal.h"
#include "src/shop/offers/PopupMembership.h"
#include "src/shop/offers/PopupShop.h"
#include "src/shop/store/CpsIap.h"
#include "src/shop/offers/IapMeta.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game::scenekit {
namespace {

void buildShopPageScene(const std::string& window, bool chests = false) {
    if (!InitScript::instance()) {
        engine::GameObject* init = engine::GameObject::create("InitScript");
        init->addComponent<InitScript>();
        init->addComponent<CpsIap>();
        init->addComponent<IapMeta>();
        init->addComponent<FreeAdTicketMeta>();
        engine::GameObject::create("HalvexSDK")->addComponent<HalvexSDK>();
    }
    buildCanvasGlobal();
    engine::GameObject* canvas = localCanvas("ShopPageCanvas", 0);
    panel("Background", canvas->transform(), {0.10f, 0.12f, 0.19f, 1});
    if (chests)
        buildShopChests(canvas->transform());
    else
        buildShopPage(canvas->transform());
    engine::GameObject* diamonds = label("CounterDiamond", canvas->transform(), "", {0, -860}, 44);
    // The count alone would not say what it counts.
    pictureBox("IconDiamond", diamonds->transform(), {60, 60}, {-110, 0}, "icons/currencies/Diamond");
    auto* counter = diamonds->addComponent<UiResourceDiamond>();
    counter->textValue = diamonds->getComponent<engine::Text>();
    counter->refresh();
    engine::GameObject::create("ShopPopupQueue")->addComponent<PopupQueueMeta>();
    engine::GameObject::create("ShopPageViewer")->addComponent<ShopPageViewer>()->window = window;
}

}  // namespace

void registerShopPageScene() {
    engine::SceneManager::registerScene("ShopPage", [](engine::Scene&) { buildShopPageScene(""); });
    engine::SceneManager::registerScene("ShopBattlePass", [](engine::Scene&) { buildShopPageScene(std::string(PopupBattlePass::kTemplateName)); });
    engine::SceneManager::registerScene("ShopMembership", [](engine::Scene&) { buildShopPageScene(std::string(PopupMembership::kTemplateName)); });
    engine::SceneManager::registerScene("ShopWindow", [](engine::Scene&) { buildShopPageScene(std::string(PopupShop::kTemplateName)); });
    engine::SceneManager::registerScene("ShopChests", [](engine::Scene&) { buildShopPageScene("", true); });
    engine::SceneManager::registerScene("ShopDailyDeal", [](engine::Scene&) { buildShopPageScene(std::string(PopupDailyDeal::kTemplateName)); });
}

}  // namespace game::scenekit
