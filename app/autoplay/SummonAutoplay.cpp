/*
 * Makes one hero summon and opens one chest, paying with a ticket or key where there is one and
 * with diamonds otherwise. update() starts play() once, when the canvas is up, inLobby() holds and
 * mayStart, if set, agrees. play() awaits earnDiamonds() ahead of a diamond price, so the balance
 * is topped up before payment is tried, and adsText() adds the ads watched to the report. A summon
 * that cannot be paid for does not stop the chest.
 */
#include "app/autoplay/SummonAutoplay.h"
#include "app/autoplay/HandDone.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/lobby/summoning/PopupSummonHero.h"
#include "src/shop/popups/PopupFreeDiamond.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/startup/InitScript.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

// The lobby shows, or the run is over (its result window may not lead back yet).
bool inLobby() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::getSceneAt(i)->name() == game::SceneTransition::SCENE_LOBBY) return true;
    const game::GcQuorl* run = game::GcQuorl::instance();
    // A run without a result is still being played, so the hand stays off it.
    return run && run->gameResult() != game::GameResult::None;
}

template <class P>
P* shown(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    // Also null when the object lacks a P, so callers need just one null test.
    return go && !go->isDestroyed() && go->activeInHierarchy() ? go->getComponent<P>() : nullptr;
}

std::string describe(const std::vector<game::PackageItem>& rewards) {
    std::string text;
    for (const game::PackageItem& item : rewards) {
        text += (text.empty() ? "" : ", ") + game::enumName(item.rewardType) + " " + std::to_string(item.amount);
        // The id is added only when it is not zero: an amount of 3 with id 12 ends in "3 of 12".
        if (item.itemId != 0) text += " of " + std::to_string(item.itemId);
    }
    return text.empty() ? "nothing" : text;
}

template <class P>
void closeShown(const char* name) {
    if (P* popup = shown<P>(name)) popup->Close();
}

}  // namespace

// Each pass opens the free-diamond window, takes one ad, clears the claim window and closes up.
// The balance is read again before each pass, so a price already met opens no window. Coming back
// does not mean needed was reached: kMaxAds or a window that fails to open can end it early, so
// callers must check the balance or the payment themselves.
engine::Routine SummonAutoplay::earnDiamonds(SummonAutoplay* self, int needed) {
    // Reset per call, so kMaxAds limits the ads for one price and not for the whole round.
    self->adsWatched_ = 0;
    while (game::DiamondResource::value() < needed && self->adsWatched_ < kMaxAds) {
        game::CanvasGlobal* global = game::CanvasGlobal::instance();
        // The window may close itself once it has paid, so it is held weakly.
        engine::Ref<game::PopupFreeDiamond> window(global ? global->showPopup<game::PopupFreeDiamond>() : nullptr);
        if (!window) co_return;
        co_await engine::seconds(kWindowSeconds);
        if (game::PopupFreeDiamond* w = window.get()) w->onClickButtonGet();
        ++self->adsWatched_;
        co_await engine::seconds(kWindowSeconds);
        // The claim window is answered before the ad window is closed, and skipped when none came
        // up.
        if (auto* claim = shown<game::PopupClaimReward>("PopupClaimReward")) claim->onClick();
        if (game::PopupFreeDiamond* w = window.get()) w->Close();
        co_await engine::seconds(kWindowSeconds);
    }
}

// Brings its own leading space, so it can be joined to a sentence: 3 ads give " after 3
// free-diamond ads", none gives an empty text.
std::string SummonAutoplay::adsText() const {
    return adsWatched_ == 0 ? std::string() : " after " + std::to_string(adsWatched_) + " free-diamond ads";
}

void SummonAutoplay::update() {
    // An empty mayStart counts as a yes. It is tested last, so it is called only once the canvas
    // and the lobby are ready.
    if (started_ || !game::CanvasGlobal::instance() || !inLobby() || (mayStart && !mayStart())) return;
    started_ = true;
    startRoutine(runToDone(play(this), this));
}

engine::Routine SummonAutoplay::play(SummonAutoplay* self) {
    co_await engine::seconds(kSettleSeconds);
    // No ad network runs here: the start-up object's skip mode pays the ads.
    if (game::InitScript* init = game::InitScript::instance()) init->skipAllAds = true;
    // Read before payDeal(), since the payment may use the ticket up and the report still has to
    // name what was paid with.
    const bool withTicket = game::SummonHelper::getValueTicket() >= 1;
    if (!withTicket) co_await earnDiamonds(self, game::PopupSummonHero::kPriceSingle);
    // Payment comes first: the summon window is opened only after payDeal() has succeeded. With a
    // ticket no ads were watched for it.
    if (!game::PopupSummonHero::payDeal(1)) {
        self->say("summon: no ticket and " + std::to_string(game::DiamondResource::value()) + " diamonds, no summon");
    } else {
        game::PopupSummonHero* popup = game::PopupSummonHero::show(1);
        co_await engine::seconds(kWindowSeconds);
        // Null when the window did not open or holds no cards; the tap and the line are then
        // skipped, and the closing below still runs.
        game::ILvLobbySummonHeroCard* card = popup && !popup->listCard.empty() ? popup->listCard.front().get() : nullptr;
        if (card && card->gameObject()->activeInHierarchy()) {
            if (auto* button = card->getComponent<engine::Button>()) button->press();
            co_await engine::seconds(kWindowSeconds);
            const game::HeroAsset* hero = card->heroAsset();
            self->say("summon: one card for " + std::string(withTicket ? "a ticket" : "diamonds") + self->adsText() + ": hero " +
                      std::to_string(hero->id) + " (" + game::enumName(hero->grade) + "), " +
                      std::to_string(game::SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero()) + " to the next Legendary");
        }
        // The hero's info window is closed before the summon window, and this does nothing when
        // the tap opened none.
        closeShown<game::PopupInfoNewHero>("PopupInfoNewHero");
        co_await engine::seconds(kWindowSeconds);
        if (popup) popup->Close();
        co_await engine::seconds(kWindowSeconds);
    }

    // Stays None until something has been paid, so the test further down covers a missing key, a
    // package not sold for diamonds and a balance that fell short.
    game::PackageType chest = game::PackageType::None;
    const game::ProductPackageAsset* package = game::ProductPackageHelper::getPackageAsset(game::PackageType::NormalChest);
    if (game::NormalRelicChestKeyResource::value() >= 1) {
        game::NormalRelicChestKeyResource::tryToConsume(1);
        chest = game::PackageType::NormalRelicChest;
    } else if (package && package->packagePricing.priceCurrency == game::CurrencyType::Diamond) {
        co_await earnDiamonds(self, package->packagePricing.price);
        // The callback holds its own share of the flag, so the flag outlives this routine if the
        // callback is kept longer. It is read straight after the call, so only a purchase
        // confirmed during that call opens the chest.
        auto paid = std::make_shared<bool>(false);
        // Checked again because earnDiamonds() can stop short of the price.
        if (game::DiamondResource::value() >= package->packagePricing.price)
            game::ProductPackageHelper::checkToBuyWithPricingNonIap(package->packagePricing, [paid] { *paid = true; });
        if (*paid) chest = game::PackageType::NormalChest;
    }
    if (chest == game::PackageType::None) {
        self->say("chest: nothing to open a chest with");
        co_return;
    }
    game::PopupOpenChest::show(chest, 1);
    // Covers the whole opening and its burst, plus a second for the reward list to come up, as the
    // report is read from that list.
    co_await engine::seconds(game::PopupOpenChest::kOpeningSeconds + game::PopupOpenChest::kBurstSeconds + kWindowSeconds);
    auto* list = shown<game::PopupListPackageReward>("PopupListPackageReward");
    self->say("chest: " + game::enumName(chest) + self->adsText() + " opened: " + (list ? describe(list->listReward) : std::string("nothing")));
    if (list) list->Close();
}

}  // namespace app
