/*
 * Works through four lobby windows in one coroutine: daily login, patrol, stamina and black
 * market. update() polls until the canvas exists and readyToPlay() holds, then starts play() once.
 * Each section of play() shows its window, waits, presses a button by its path, reports the
 * outcome, then closes the reward list and the window itself. The waits matter because windows are
 * looked up by name among active objects, so a press made too early finds nothing.
 */
#include "app/autoplay/RewardsAutoplay.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/lobby/blackmarket/PopupBlackMarket.h"
#include "src/shop/popups/PopupBuyStamina.h"
#include "src/shop/popups/PopupPatrolReward.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/rows/BlackMarketHelper.h"
#include "src/startup/InitScript.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

// The lookup is made afresh on each call, so play() holds no window pointer across a wait during
// which the window could go away.
engine::GameObject* window(const char* name) {
    engine::GameObject* go = engine::GameObject::find(name);
    return go && !go->isDestroyed() && go->activeInHierarchy() ? go : nullptr;
}

// Presses the button at path under the window; false when it is not there or takes no presses.
bool press(const char* windowName, const char* path) {
    engine::GameObject* go = window(windowName);
    engine::Transform* at = go ? go->transform()->find(path) : nullptr;
    engine::Button* button = at ? at->gameObject()->getComponent<engine::Button>() : nullptr;
    // A hidden or disabled button under a visible window counts as not there, so play() can read
    // false as "nothing to claim here" and try its next choice.
    if (!button || !button->interactable() || !button->gameObject()->activeInHierarchy()) return false;
    button->press();
    return true;
}

void close(const char* windowName) {
    // Does nothing when the window is not up, so play() can close the reward list without knowing
    // whether a grant opened one. A name passed here must belong to an object that carries a
    // Popup.
    if (engine::GameObject* go = window(windowName)) go->getComponent<game::Popup>()->Close();
}

std::string describe(const std::vector<game::PackageItem>& rewards) {
    std::string text;
    for (const game::PackageItem& item : rewards)
        text += (text.empty() ? "" : ", ") + game::enumName(item.rewardType) + " " + std::to_string(item.amount);
    return text.empty() ? "nothing" : text;
}

std::string granted() {
    engine::GameObject* go = window("PopupListPackageReward");
    // Has to run while the reward list is still open, so before play() closes it: the items are
    // read from the window itself.
    return go ? describe(go->getComponent<game::PopupListPackageReward>()->listReward) : "nothing";
}

bool readyToPlay() {
    // The lobby may be loaded next to other scenes, so each loaded scene is checked.
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::getSceneAt(i)->name() == "Lobby") return true;
    const game::GcQuorl* run = game::GcQuorl::instance();
    return run && run->gameResult() != game::GameResult::None;
}

}  // namespace

void RewardsAutoplay::update() {
    if (started_ || !game::CanvasGlobal::instance() || !readyToPlay()) return;
    // Set before the routine starts, so later frames return at the first test and the round is
    // played once per component.
    started_ = true;
    startRoutine(play(this));
}

engine::Routine RewardsAutoplay::play(RewardsAutoplay* self) {
    co_await engine::seconds(kSettleSeconds);
    game::CanvasGlobal* global = game::CanvasGlobal::instance();
    // Has to be on before the first ad button is pressed. play() never switches it off again, so
    // it outlasts the round.
    if (game::InitScript* init = game::InitScript::instance()) init->skipAllAds = true;

    global->showPopupDailyReward();
    co_await engine::seconds(kWindowSeconds);
    // The remainder of a non-negative day is 0 to 6, so the result is 1 to 7: a signed day of 9
    // gives 9 % 7 + 1 = 3. The number only goes into the report line.
    const int day = game::DateTimeHelper::getSignedDay() % 7 + 1;
    if (press("PopupDailyReward", "ButtonGet")) {
        self->say("rewards: daily login day " + std::to_string(day) + " claimed: " + granted());
    } else {
        self->say("rewards: the daily login was claimed already today");
    }
    close("PopupListPackageReward");
    close("PopupDailyReward");
    co_await engine::seconds(kWindowSeconds);

    global->showPopupPatrolReward();
    co_await engine::seconds(kWindowSeconds);
    if (press("PopupPatrolReward", "NodeClaimedFreePositive/ButtonClaim")) {
        // The ad patrol is tried only when the free claim takes no press, and the count is tested
        // first so that its button is left alone once no quick patrols remain.
        self->say("rewards: patrol collected: " + granted());
    } else if (game::PopupPatrolReward::getQuickPatrolsLeft() > 0 && press("PopupPatrolReward", "ButtonClaimAds")) {
        co_await engine::seconds(kWindowSeconds);
        self->say("rewards: quick patrol after an ad: " + granted());
    } else {
        self->say("rewards: no patrol to collect yet");
    }
    co_await engine::seconds(kWindowSeconds);
    close("PopupListPackageReward");
    close("PopupPatrolReward");
    co_await engine::seconds(kWindowSeconds);

    global->showPopupBuyStamina();
    co_await engine::seconds(kWindowSeconds);
    // The stamina and the way to pay are both settled before the press, since the purchase changes
    // the balances. The line can then show a change such as 5 -> 20.
    const int stamina = game::StaminaHelper::stamina();
    const bool withDiamonds = game::DiamondResource::value() >= game::PopupBuyStamina::kDiamondPrice;
    press("PopupBuyStamina", withDiamonds ? "OfferDiamond/ButtonBuyWithDiamond" : "OfferAd/ButtonGetAd");
    co_await engine::seconds(kWindowSeconds);
    self->say("rewards: stamina bought " + std::string(withDiamonds ? "for diamonds" : "after an ad") + ": " +
              std::to_string(stamina) + " -> " + std::to_string(game::StaminaHelper::stamina()));
    close("PopupListPackageReward");
    close("PopupBuyStamina");
    co_await engine::seconds(kWindowSeconds);

    if (!game::BlackMarketHelper::checkShowUp()) {
        self->say("rewards: the black market is closed");
        self->done_ = true;
        co_return;
    }
    global->showPopupBlackMarket();
    co_await engine::seconds(kWindowSeconds);
    bool bought = false;
    // The first pass looks at the offers as they stand, and each further one follows a refresh: a
    // MAX_REFRESH_COUNT of 2 would allow three passes.
    for (int attempt = 0; attempt <= game::BlackMarketHelper::MAX_REFRESH_COUNT && !bought; ++attempt) {
        // Read again on each pass, because a refresh can replace the offers.
        const auto offers = game::BlackMarketHelper::getListPackageFromCache();
        for (std::size_t i = 0; i < offers.size() && !bought; ++i) {
            const bool inDiamonds = static_cast<game::CurrencyType>(offers[i].priceCurrency) == game::CurrencyType::Diamond;
            const int held = inDiamonds ? game::DiamondResource::value() : game::GoldResource::value();
            // An offer that costs more than is held, or is already bought, is passed over. Any
            // currency other than diamonds is weighed against gold.
            if (held < offers[i].price || game::BlackMarketHelper::isIndexPurchased(static_cast<int>(i))) continue;
            // The zero-based index appears twice in the path, so the first offer is
            // "Offer0/ButtonBuy0", while the report line counts from one.
            const std::string path = "Offer" + std::to_string(i) + "/ButtonBuy" + std::to_string(i);
            if (!press("PopupBlackMarket", path.c_str())) continue;
            bought = true;
            self->say("rewards: black market offer " + std::to_string(i + 1) + " bought for " + std::to_string(offers[i].price) +
                      (inDiamonds ? " diamonds: " : " gold: ") + granted());
        }
        // After a purchase no refresh is asked for. Without one, a refresh button that takes no
        // press ends the search.
        if (!bought && !press("PopupBlackMarket", "ButtonRefresh")) break;
        co_await engine::seconds(kWindowSeconds);
        if (!bought) self->say("rewards: black market offers refreshed after an ad");
    }
    if (!bought) self->say("rewards: no black market offer within reach");
    co_await engine::seconds(kWindowSeconds);
    close("PopupListPackageReward");
    close("PopupBlackMarket");
    self->say("rewards: done");
    self->done_ = true;
}

}  // namespace app
