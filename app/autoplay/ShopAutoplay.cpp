/*
 * Buys one diamond pack through the shop page's own button. update() holds back until the canvas
 * and the lobby are there and a RewardsAutoplay on the same object, if any, is over, then starts
 * play() once. play() clears the daily deal and any owed chests, finds or builds a shop page,
 * presses the buy button, waits for the store and reports the grant. Windows are looked up again
 * by name after the waits, as they may have opened or closed meanwhile.
 */
#include "app/autoplay/ShopAutoplay.h"
#include "app/autoplay/HandDone.h"

#include <string>
#include <vector>

#include "app/autoplay/RewardsAutoplay.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/DiamondResource.h"
#include "src/scenes/SceneKit.h"
#include "src/scenes/templates/shop/ShopPage.h"
#include "src/shop/rewards/MetaOpenOwedChests.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

engine::GameObject* live(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    // A window kept as an inactive object counts as absent.
    return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
}

std::string describe(const std::vector<game::PackageItem>& rewards) {
    std::string text;
    for (const game::PackageItem& item : rewards)
        text += (text.empty() ? "" : ", ") + game::enumName(item.rewardType) + " " + std::to_string(item.amount);
    return text.empty() ? "nothing" : text;
}

// Only the lobby scene counts here; a run that has ended is not enough, unlike in the reward
// round.
bool inLobby() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::getSceneAt(i)->name() == "Lobby") return true;
    return false;
}

}  // namespace

void ShopAutoplay::update() {
    if (started_ || !game::CanvasGlobal::instance() || !inLobby()) return;
    const RewardsAutoplay* rewards = gameObject()->getComponent<RewardsAutoplay>();
    // The reward round owns the lobby's windows until it is over.
    if (rewards && !rewards->done()) return;
    started_ = true;
    startRoutine(runToDone(play(this), this));
}

engine::Routine ShopAutoplay::play(ShopAutoplay* self) {
    co_await engine::seconds(kSettleSeconds);
    // A later session's lobby queue waits behind the day's deal; chests an earlier session left owed come after it.
    if (engine::GameObject* deal = live("PopupDailyDeal")) {
        deal->getComponent<game::Popup>()->Close();
        self->say("shop: the daily deal window closed");
    }
    if (game::OwedChestHelper::hasOwedChest()) {
        // Taken before the wait, because the owed list can be empty by the time the line is said.
        const std::string owed = describe(game::OwedChestHelper::listOwedChest());
        // Counts the waits rather than measured time: at 1 s each, at most 30 passes, fewer once
        // nothing is owed.
        for (double waited = 0; waited < kOwedChestsSeconds && game::OwedChestHelper::hasOwedChest(); waited += kSettleSeconds) {
            co_await engine::seconds(kSettleSeconds);
            // A list is closed once it has nothing left to open; closing it earlier opens its chests at once.
            engine::GameObject* list = live("PopupListPackageReward");
            if (list && !game::MetaOpenOwedChests::isChestOpening()) list->getComponent<game::Popup>()->Close();
        }
        self->say("shop: chests owed from an earlier session (" + owed + ") " +
                  (game::OwedChestHelper::hasOwedChest() ? "still owed" : "opened"));
        // The loop can end with a list still on screen, when its last chest stops being owed
        // before the list is closed, so one more close is made.
        if (engine::GameObject* list = live("PopupListPackageReward")) list->getComponent<game::Popup>()->Close();
        co_await engine::seconds(kSettleSeconds);
    }
    // The lobby's own page when it shows one; else the page on a canvas of its own for the visit.
    engine::GameObject* canvas = nullptr;
    // canvas stays null when the lobby already shows a page, which later decides whether there is
    // anything to destroy.
    if (!live("ShopPage")) {
        canvas = game::scenekit::localCanvas("ShopAutoplayCanvas", 10);
        game::scenekit::buildShopPage(canvas->transform());
    }
    co_await engine::seconds(kSettleSeconds);
    engine::GameObject* page = live("ShopPage");
    // The path is "RowDiamond1/ButtonBuy". A missing page, row or button passes null down this
    // chain and ends in the same "not on sale" line.
    engine::Transform* at = page ? page->transform()->find(std::string(kRow) + "/ButtonBuy") : nullptr;
    engine::Button* button = at ? at->gameObject()->getComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable()) {
        self->say("shop: the diamond pack is not on sale");
    } else {
        // The balance and the price are read before the press, so the report compares the diamonds
        // from before with those after the grant, such as 40 -> 120.
        const int before = game::DiamondResource::value();
        const std::string price = game::IapHelper::getFormattedLocalizedPrice(game::PackageType::Diamond1);
        button->press();
        co_await engine::seconds(kStoreSeconds);
        // With no reward list up after the store wait the grant reads "nothing", and the two
        // balances still show whether diamonds arrived.
        engine::GameObject* list = live("PopupListPackageReward");
        const std::string granted = list ? describe(list->getComponent<game::PopupListPackageReward>()->listReward) : "nothing";
        self->say("shop: Diamond1 bought on the store sheet for " + price + ": " + granted + ", diamonds " + std::to_string(before) +
                  " -> " + std::to_string(game::DiamondResource::value()));
        if (list) list->getComponent<game::Popup>()->Close();
    }
    co_await engine::seconds(kSettleSeconds);
    // Only the canvas built for this visit is removed; the lobby's own page is left as it was.
    if (canvas) engine::Object::destroy(canvas);
}

}  // namespace app
