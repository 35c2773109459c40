/*
 * Opens the game's popups, dialogs, toasts and tutorials from one global canvas. A popup is taken
 * from a cache by key or built from a template, checked for the wanted class, put under a parent,
 * activated and opened. The typed functions then hand over the data if they got a popup, while
 * others pass the request on to the popup's own class or to the mini-game canvas. Many of them
 * return null when nothing opened, so callers must check the result. The same cache decides
 * whether the local canvas keeps blocking input when a popup closes.
 */
#include "src/ui/popups/CanvasGlobal.h"

#include "src/ui/popups/PopupBonusCard.h"
#include "src/ui/popups/PopupOrganizeItems.h"
#include <exception>

#include "engine/platform/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "src/data/DataEvents.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/popups/Dialog.h"
#include "src/board/player/RHero.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/claims/PopupFairwellMagicCard.h"
#include "src/events/claims/PopupMagicCardInfo.h"
#include "src/events/claims/PopupMecenaryRevival.h"
#include "src/events/village/PopupGeneralStore.h"
#include "src/events/village/PopupHealth.h"
#include "src/events/village/PopupMagicCardShop.h"
#include "src/events/village/PopupMercenaryCamp.h"
#include "src/events/village/PopupVillage.h"
#include "src/events/popups/PopupLoadRound.h"
#include "src/events/popups/PopupIngameToast.h"
#include "src/events/popups/PopupLoading.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/events/wheels/PopupPowerWheel.h"
#include "src/ui/tutorial/TutorialDirector.h"
#include "src/events/battles/PopupBattleBossWorld.h"
#include "src/events/battles/PopupBossInfoIngame.h"
#include "src/events/battles/PopupDefensiveCombat.h"
#include "src/events/battles/PopupFightForSurvival.h"
#include "src/events/battles/PopupRewardBattleBossWorld.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"
#include "src/events/dungeons/PopupRaidDungeon.h"
#include "src/events/dungeons/PopupResultDungeon.h"
#include "src/events/popups/PopupHeroInfoInGame.h"
#include "src/lobby/summoning/PopupSummonHero.h"
#include "src/events/battles/PopupBossAppear.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/events/shops/PopupGetIngameBlock.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/events/shops/PopupSummonMercenary.h"
#include "src/events/shops/PopupUpgradeSkill.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "src/events/wheels/PopupWheelGoldSpin.h"
#include "src/lobby/collections/PopupReplacingFormationHero.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/lobby/progression/PopupInfoRelic.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/lobby/rewards/PopupOpenChest.h"
#include "src/shop/ads/PopupGameSpeedBoost.h"
#include "src/shop/popups/PopupSource.h"
#include "src/shop/rewards/PopupClaimReward.h"
#include "src/shop/rewards/PopupListPackageReward.h"
#include "src/shop/offers/PopupPurchaseItem.h"

namespace game {

// The base hook runs first because instance() is compared right after it. An object that is not
// the instance stops there, so it neither hides the transition group nor listens for stamina
// requests.
void CanvasGlobal::awake() {
    SingletonBehaviour<CanvasGlobal>::awake();
    if (instance() != this) return;
    if (engine::CanvasGroup* group = groupSceneTransition.get()) group->gameObject()->setActive(false);
    // The handler looks up the instance when the event arrives instead of capturing this object,
    // and drops the request if there is none.
    buyStaminaRequests_ = DataEvents::listen<BuyStaminaPopupRequest>([](const BuyStaminaPopupRequest&) {
        if (CanvasGlobal* global = instance()) global->showPopupBuyStamina();
    });
}

// An object that left awake early holds no subscription, so there is nothing for it to take back.
// Listening ends before the base hook runs.
void CanvasGlobal::onDestroy() {
    if (buyStaminaRequests_) DataEvents::unlisten<BuyStaminaPopupRequest>(*buyStaminaRequests_);
    SingletonBehaviour<CanvasGlobal>::onDestroy();
}

std::string CanvasGlobal::templatePath(std::string_view id) { return engine::Resources::join(kPopupFolder, id); }

// Never builds anything. A key can outlast its object, and then the dead reference gives null just
// as a missing key does, so obtain builds a new popup and overwrites the entry.
Popup* CanvasGlobal::cachedPopup(std::string_view key) const {
    auto found = GOCache.find(key);
    engine::GameObject* go = found == GOCache.end() ? nullptr : found->second.get();
    return go ? go->getComponent<Popup>() : nullptr;
}

namespace {
void reportWrongClass(const PopupKind& kind, std::string_view wanted) {
    engine::Debug::logError("CanvasGlobal: the popup \"" + kind.cacheKey + "\" is not a " + std::string(wanted));
}
}  // namespace

// Returns a popup of the wanted class, or null, without showing it. A cached popup is used first.
// If the cached one has another class, that is logged and null is returned; the entry stays and no
// second popup is built under the same key. The isWanted function makes the actual test, and the
// wanted text serves only the log message.
Popup* CanvasGlobal::obtain(const PopupKind& kind, engine::Transform* parent, bool (*isWanted)(Popup*),
                            std::string_view wanted) {
    if (Popup* cached = cachedPopup(kind.cacheKey)) {
        if (isWanted(cached)) return cached;
        reportWrongClass(kind, wanted);
        return nullptr;
    }
    std::shared_ptr<engine::Template> source = engine::Resources::load<engine::Template>(kind.templatePath);
    if (!source) {
        engine::Debug::logError("CanvasGlobal: no popup template at \"" + kind.templatePath + "\" (popup \"" +
                                kind.cacheKey + "\"): that window is not built");
        return nullptr;
    }
    engine::GameObject* go = engine::Object::instantiate(*source, parent);
    Popup* popup = go ? go->getComponent<Popup>() : nullptr;
    if (!popup || !isWanted(popup)) {
        if (!popup) engine::Debug::logError("CanvasGlobal: the template at \"" + kind.templatePath + "\" holds no popup");
        else reportWrongClass(kind, wanted);
        // An object without the right popup on it would otherwise stay behind under the parent, so
        // it is destroyed before giving up. It has not been put in the cache yet, so no entry
        // needs removing.
        if (go) engine::Object::destroy(go);
        return nullptr;
    }
    // Stored only after the class test, so a failed build never enters the cache. Assigning by key
    // also replaces a dead reference. A popup that prevents caching gets no entry, and the next
    // request for it builds another one.
    if (!popup->preventCaching) GOCache[kind.cacheKey] = go;
    return popup;
}

// The order matters: the popup is moved and activated first, so Open runs on an object that
// already has its place and is switched on. A null parent leaves it where it is.
void CanvasGlobal::present(Popup& popup, engine::Transform* parent) {
    engine::GameObject* go = popup.gameObject();
    // A cached popup may still sit under the parent of an earlier showing, so it is moved when the
    // wanted parent differs.
    if (parent && go->transform()->parent() != parent) go->transform()->setParent(parent, true);
    go->setActive(true);
    popup.Open();
}

// Shows a popup known only by its class name. For "PopupVillage" the cache key is
// "game::PopupVillage", while the template is looked up under the bare name. The test accepts any
// popup class, so a caller that needs a particular one must check the result, as showPopupVictory
// does with its cast.
Popup* CanvasGlobal::showPopupNamed(std::string_view className) {
    const PopupKind kind{"game::" + std::string(className), templatePath(className)};
    engine::Transform* parent = canvasTransform.get();
    Popup* popup = obtain(kind, parent, [](Popup*) { return true; }, Popup::kCacheKey);
    if (popup) present(*popup, parent);
    return popup;
}

// Forgets the entry but does not destroy the popup's object; the next request for that key builds
// a new one. The id has to be the full cache key, so a popup shown by name needs its "game::"
// prefix here. Unknown ids are ignored.
void CanvasGlobal::clearPopupCache(std::string_view id) {
    if (id.empty()) return;
    if (auto found = GOCache.find(id); found != GOCache.end()) GOCache.erase(found);
}

void CanvasGlobal::turnOnLocalRaycastBlocker() {
    if (CanvasLocal* local = CanvasLocal::instance()) local->setRaycastBlockerEnabled(true);
}

// Keeps the blocker on while another cached popup is active, and turns it off otherwise. The
// closing popup is left out because it may still be active at the time of the call. With A and B
// open, closing B finds A and keeps the blocker; closing A afterwards finds nothing and releases
// it. Only popups in the cache are looked at, and passing null leaves none of them out.
void CanvasGlobal::checkToTurnOffLocalRaycastBlocker(engine::GameObject* closingPopup) {
    CanvasLocal* local = CanvasLocal::instance();
    if (!local) return;
    for (const auto& [key, ref] : GOCache) {
        engine::GameObject* go = ref.get();
        if (go && go->activeSelf() && go != closingPopup) {
            local->setRaycastBlockerEnabled(true);
            return;
        }
    }
    local->setRaycastBlockerEnabled(false);
}

// Null has two causes, no global canvas or no transform set on it, and the caller cannot tell them
// apart.
engine::Transform* CanvasGlobal::instanceTransform() {
    CanvasGlobal* global = instance();
    return global ? global->canvasTransform.get() : nullptr;
}

void CanvasGlobal::showToast(const std::string& message, float lifeTime) {
    if (Toast* view = toast.get()) view->show(message, lifeTime);
}

// Schedules a tutorial that is skipped once its stored flag is set. True means only that it was
// scheduled: the parent can still vanish during the delay, or the template can fail to load. False
// means there is no canvas, the flag is already set, or the same tutorial is already waiting.
bool CanvasGlobal::loadOneTimeTutorial(const std::string& resourceName, float delay, engine::Transform* parent,
                                       std::function<void(TutorialDirector*)> onStart,
                                       std::function<void()> onEndedOrSkipped) {
    CanvasGlobal* global = instance();
    if (!global) {
        engine::Debug::logError("CanvasGlobal: no global canvas to show the tutorial \"" + resourceName + "\"");
        return false;
    }
    // The flag is written only when the tutorial is created, so the pending set covers the wait
    // before that. Two calls in a row with the same name therefore schedule one tutorial, and the
    // second call returns false.
    if (engine::PlayerPrefs::getInt(resourceName, 0) >= 1 || global->pendingTutorials_.contains(resourceName))
        return false;
    global->pendingTutorials_.insert(resourceName);
    // The parent may be destroyed during the delay, so it is held through a reference that can be
    // tested afterwards, not through the raw pointer.
    engine::Ref<engine::Transform> under(parent);
    // Kept apart from the reference, because an empty reference alone would not tell a parent that
    // has died from one that was never given.
    const bool hasParent = parent != nullptr;
    // The wait is linked to the canvas's own object, because the lambda uses the canvas through a
    // raw pointer.
    engine::Tweens::delayedCall(
        delay,
        [global, resourceName, under, hasParent, onStart = std::move(onStart),
         onEndedOrSkipped = std::move(onEndedOrSkipped)] {
            // Released before the parent is checked, so a tutorial dropped because its parent died
            // can be requested again.
            global->pendingTutorials_.erase(resourceName);
            // A parent that went away in the meantime takes the tutorial nowhere.
            if (hasParent && !under) return;
            // Without a parent from the caller, the canvas transform is looked up now, at the end
            // of the delay, not when the call was made.
            engine::Transform* target = hasParent ? under.get() : instanceTransform();
            // By the time onStart runs, the director exists and already holds its end callback. If
            // creation fails, neither callback is called.
            if (TutorialDirector* director = global->createTutorial(resourceName, target, onEndedOrSkipped))
                if (onStart) onStart(director);
        },
        true)
        .setLink(global->gameObject());
    return true;
}

// Loads the template, records the tutorial as shown, builds it and hands over the end callback. A
// missing template returns before the flag is written, so that tutorial can be requested again
// later.
TutorialDirector* CanvasGlobal::createTutorial(const std::string& resourceName, engine::Transform* parent,
                                               std::function<void()> onEndedOrSkipped) {
    const std::string path = engine::Resources::join(kTutorialFolder, resourceName);
    std::shared_ptr<engine::Template> source = engine::Resources::load<engine::Template>(path);
    if (!source) {
        engine::Debug::logError("CanvasGlobal: no tutorial template at \"" + path + "\"");
        return nullptr;
    }
    engine::PlayerPrefs::setInt(resourceName, 1);
    try {
        // Saved at once instead of waiting for some later save. A store that throws does not stop
        // the tutorial: the exception ends here and building goes on.
        engine::PlayerPrefs::save();
    } catch (const std::exception& e) {
        // The flag stays written for the next save; a refusal by the disk was told by the store, once.
        if (!engine::PlayerPrefs::saveFailing())
            engine::Debug::logError(std::string("CanvasGlobal: the store refused to save a tutorial's flag: ") + e.what());
    }
    engine::GameObject* go = engine::Object::instantiate(*source, parent);
    TutorialDirector* director = go ? go->getComponent<TutorialDirector>() : nullptr;
    // Without a director there is nothing to take the end callback, so the object is destroyed and
    // the caller gets null.
    if (!director) {
        engine::Debug::logError("CanvasGlobal: the template at \"" + path + "\" holds no tutorial director");
        if (go) engine::Object::destroy(go);
        return nullptr;
    }
    director->onTutEndedOrSkipped = std::move(onEndedOrSkipped);
    return director;
}

// The listener is created before the dialog is opened and is returned either way, so callers can
// use the result without a null check. Dialog and caller share it. If the dialog did not open,
// nothing else holds the listener and no button can answer through it.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogOneButton(const std::string& title, const std::string& content,
                                                                  const std::string& button) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogOneButtonId)) dialog->setText(title, content, button, listener);
    return listener;
}

// Uses its own template id and the setText overload with two labels, left before right. Both are
// plain strings, so swapping them still compiles. The returned listener is non-null here too.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogTwoButton(const std::string& title, const std::string& content,
                                                                  const std::string& buttonLeft,
                                                                  const std::string& buttonRight) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogTwoButtonId))
        dialog->setText(title, content, buttonLeft, buttonRight, listener);
    return listener;
}

// The caller supplies only the content; the title and both labels come from the text table.
// Decline is passed where showDialogTwoButton passes the left label, and accept where it passes
// the right one.
std::shared_ptr<DialogListener> CanvasGlobal::showDialogConfirmAdBooster(const std::string& textContent) {
    auto listener = std::make_shared<DialogListener>();
    if (Dialog* dialog = openPopupInternal<Dialog>(kDialogConfirmAdBoosterId))
        dialog->setText(engine::Texts::get("dialog.adBooster.title"), textContent,
                        engine::Texts::get("dialog.adBooster.decline"), engine::Texts::get("dialog.adBooster.accept"),
                        listener);
    return listener;
}

// These five windows are opened as plain Popup objects, so the id alone tells them apart and no
// data is handed over. The two that return nothing give the caller no sign of a failed opening.
void CanvasGlobal::showTutorialSummonHero() { openPopupInternal<Popup>(kTutorialSummonHeroId); }
void CanvasGlobal::showPopupGetDungeonTicket() { openPopupInternal<Popup>(kGetDungeonTicketId); }
Popup* CanvasGlobal::showPopupLoadingBlocker() { return openPopupInternal<Popup>(kLoadingBlockerId); }
Popup* CanvasGlobal::showPopupBuyStarterPack() { return openPopupInternal<Popup>(kBuyStarterPackId); }
Popup* CanvasGlobal::showPopupBuyRemoveAdPack() { return openPopupInternal<Popup>(kBuyRemoveAdPackId); }

// ---- the village, its shops and the party's care ----

PopupPowerWheel* CanvasGlobal::showPopupPowerWheel(std::function<void()> onComplete) {
    // The shape shared by many functions below: ask for the popup, fill it only if there is one,
    // and return it. On null the callback is dropped without being called, so a caller whose flow
    // waits for it must look at the result. showPopupVictory and showPopupOrganizeItems differ
    // here, as they call theirs.
    PopupPowerWheel* popup = showPopup<PopupPowerWheel>();
    if (popup) popup->setData(std::move(onComplete));
    return popup;
}

PopupLoadRound* CanvasGlobal::showPopupLoadRound(std::function<void()> callback) {
    PopupLoadRound* popup = showPopup<PopupLoadRound>();
    // Assigning the field also replaces a callback left there by an earlier showing of the same
    // popup.
    if (popup) popup->callback = std::move(callback);
    return popup;
}

// The callback reaches one of three places, so the caller's flow continues whichever window
// appears. PopupBattleVictory takes it along with its data, a popup of another class runs it on
// closing, and with no popup it runs at once, before this function returns null. The branches
// exclude each other, so it is moved from at most once.
Popup* CanvasGlobal::showPopupVictory(std::function<void()> callback, bool isCanvasGlobal, int multiplier) {
    Popup* popup = showPopupNamed(PopupBattleVictory::kTemplateName);
    // Casting a null popup gives null, so a window that failed to open falls through to the
    // branches below.
    if (auto* victory = dynamic_cast<PopupBattleVictory*>(popup))
        victory->setData(std::move(callback), isCanvasGlobal, multiplier);
    else if (popup)
        // The queue that shows it keeps the on-closed listener for itself.
        popup->setPopupListener([callback = std::move(callback)](PopupAction action) {
            // Only closing counts; other actions reported by the popup are passed over.
            if (action == PopupAction::Closed && callback) callback();
        });
    else if (callback)
        callback();
    return popup;
}

PopupLoading* CanvasGlobal::showPopupLoading(const std::string& loadingText) {
    PopupLoading* popup = showPopup<PopupLoading>();
    if (popup) popup->setText(loadingText);
    return popup;
}

// A popup obtained like the others, unlike showToast, which writes to the toast view held by this
// canvas.
void CanvasGlobal::showPopupIngameToast(const std::string& message) {
    if (PopupIngameToast* popup = showPopup<PopupIngameToast>()) popup->setData(message);
}

PopupVillage* CanvasGlobal::showPopupVillage(std::function<void()> callback) {
    PopupVillage* popup = showPopup<PopupVillage>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

// An unset list and an empty one are different values, and the optional is passed on as it came.
// Turning an unset list into an empty vector here would hide that difference from the popup.
PopupMercenaryCamp* CanvasGlobal::showPopupMercenaryCamp(std::optional<std::vector<std::shared_ptr<RHero>>> listHeroAvailable,
                                                         std::function<void()> callback) {
    PopupMercenaryCamp* popup = showPopup<PopupMercenaryCamp>();
    if (popup) popup->setData(std::move(listHeroAvailable), std::move(callback));
    return popup;
}

// The card list follows the same rule as the hero list of the mercenary camp: unset is handed on
// as unset.
PopupMagicCardShop* CanvasGlobal::showPopupMagicCard(std::optional<std::vector<MagicCardBuffEntry>> listCardStarHolderAvailable,
                                                     std::function<void()> callback) {
    PopupMagicCardShop* popup = showPopup<PopupMagicCardShop>();
    if (popup) popup->setData(std::move(listCardStarHolderAvailable), std::move(callback));
    return popup;
}

// The list holds plain pointers, so passing it on does not keep the assets alive; they must
// outlast their use by the popup.
PopupGeneralStore* CanvasGlobal::showPopupGeneralStore(std::vector<const BonusCardAsset*> listBonusCardAsset) {
    PopupGeneralStore* popup = showPopup<PopupGeneralStore>();
    if (popup) popup->setData(listBonusCardAsset);
    return popup;
}

PopupHealth* CanvasGlobal::showPopupHealth() {
    PopupHealth* popup = showPopup<PopupHealth>();
    if (popup) popup->setData();
    return popup;
}

PopupClaimCardReward* CanvasGlobal::showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                             std::vector<MagicCardBuffEntry> listMagicCard,
                                                             std::function<void()> action) {
    PopupClaimCardReward* popup = showPopup<PopupClaimCardReward>();
    if (popup) popup->setData(std::move(listHero), std::move(listMagicCard), std::move(action));
    return popup;
}

// Handing over a shared pointer lets the popup keep the hero alive even after the party has let go
// of it.
PopupFairwellHero* CanvasGlobal::showPopupFairwellHero(std::shared_ptr<RHero> hero, std::function<void()> onComplete) {
    PopupFairwellHero* popup = showPopup<PopupFairwellHero>();
    if (popup) popup->setData(std::move(hero), std::move(onComplete));
    return popup;
}

PopupFairwellMagicCard* CanvasGlobal::showPopupFairwellMagicCard(MagicCardBuffEntry cardStarHolder) {
    PopupFairwellMagicCard* popup = showPopup<PopupFairwellMagicCard>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

PopupMecenaryRevival* CanvasGlobal::showPopupMecenaryRevival(std::vector<std::shared_ptr<RHero>> listHero) {
    PopupMecenaryRevival* popup = showPopup<PopupMecenaryRevival>();
    if (popup) popup->setData(std::move(listHero));
    return popup;
}

PopupMagicCardInfo* CanvasGlobal::showPopupMagicCardInfo(MagicCardBuffEntry cardStarHolder) {
    PopupMagicCardInfo* popup = showPopup<PopupMagicCardInfo>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

}  // namespace game

namespace game {

// No id is given, so the class alone says which window is wanted. The asset pointer is handed on
// unchecked, and the result is returned as the base type, which hides the card-specific interface
// from callers.
Popup* CanvasGlobal::showPopupBonusCard(const BonusCardAsset* bonusCardAsset) {
    PopupBonusCard* popup = openPopupInternal<PopupBonusCard>();
    if (popup) popup->setData(bonusCardAsset);
    return popup;
}

// The action goes either to the window or, when that did not open, to a direct call here, never to
// both. In the second case it has already run when the caller receives null.
Popup* CanvasGlobal::showPopupOrganizeItems(const BonusCardAsset* bonusCardAsset, std::function<void()> action) {
    PopupOrganizeItems* popup = openPopupInternal<PopupOrganizeItems>();
    if (popup) popup->setData(bonusCardAsset, std::move(action));
    // Without the window the new card is let go, so the event it arrived by still ends.
    else if (action) action();
    return popup;
}

}  // namespace game

namespace game {

// From here to showPopupBlackMarketRacingDice the calls go straight to MiniGameCanvas, and its
// result is returned as it is. Mind the argument order: multiplier comes before isCanvasGlobal,
// while showPopupVictory has them the other way round. Since bool and int convert silently,
// passing true and 3 here would compile and mean a multiplier of 1 with isCanvasGlobal true.
PopupTreasure1* CanvasGlobal::showPopupTreasure1(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return MiniGameCanvas::showPopupTreasure1(std::move(onComplete), multiplier, isCanvasGlobal);
}

PopupTreasure2* CanvasGlobal::showPopupTreasure2(std::function<void()> onComplete, int multiplier, bool isCanvasGlobal) {
    return MiniGameCanvas::showPopupTreasure2(std::move(onComplete), multiplier, isCanvasGlobal);
}

PopupDig* CanvasGlobal::showPopupDig() { return MiniGameCanvas::showPopupDig(); }

PopupTowerClimbing* CanvasGlobal::showPopupTowerClimbing() { return MiniGameCanvas::showPopupTowerClimbing(); }

PopupStatueOfFortune* CanvasGlobal::showPopupStatueFortune(std::function<void()> action) {
    return MiniGameCanvas::showPopupStatueFortune(std::move(action));
}

PopupRps* CanvasGlobal::showPopupRps(std::function<void()> onComplete) {
    return MiniGameCanvas::showPopupRps(std::move(onComplete));
}

PopupRescue* CanvasGlobal::showPopupRescue(std::function<void()> callback) {
    return MiniGameCanvas::showPopupRescue(std::move(callback));
}

PopupRacingDice* CanvasGlobal::showPopupRacingDice(std::function<void()> callback) {
    return MiniGameCanvas::showPopupRacingDice(std::move(callback));
}

PopupBlackMarketRacingDice* CanvasGlobal::showPopupBlackMarketRacingDice(std::function<void()> onComplete,
                                                                         int spawnAmount) {
    return MiniGameCanvas::showPopupBlackMarketRacingDice(std::move(onComplete), spawnAmount);
}

PopupGoldenRoulette* CanvasGlobal::showPopupGoldenRoulette(std::function<void()> action) {
    PopupGoldenRoulette* popup = showPopup<PopupGoldenRoulette>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

// Both callbacks have the same type, so only their position tells them apart: ads first, then
// decline.
PopupAskMoreRoulette* CanvasGlobal::showPopupAskMoreRoulette(std::function<void()> ads, std::function<void()> decline) {
    PopupAskMoreRoulette* popup = showPopup<PopupAskMoreRoulette>();
    if (popup) popup->setCallBack(std::move(ads), std::move(decline));
    return popup;
}

PopupWheelGoldSpin* CanvasGlobal::showPopupWheelGoldSpin(std::function<void()> action) {
    PopupWheelGoldSpin* popup = showPopup<PopupWheelGoldSpin>();
    if (popup) popup->setData(std::move(action));
    return popup;
}

PopupBossAppear* CanvasGlobal::showPopupBossAppear(const std::string& title) {
    PopupBossAppear* popup = showPopup<PopupBossAppear>();
    if (popup) popup->setData(title);
    return popup;
}

PopupClaimHeroAtStart* CanvasGlobal::showPopupGetHeroesAtStart(std::function<void()> callback) {
    PopupClaimHeroAtStart* popup = showPopup<PopupClaimHeroAtStart>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

// This popup, like many of those below, is opened and filled by a static show function of its own
// class. What happens to the arguments when it cannot open is decided there, so a change to that
// behaviour does not belong here.
PopupEvolution* CanvasGlobal::showPopupEvolution(std::shared_ptr<RHero> hero) { return PopupEvolution::show(std::move(hero)); }

PopupSummonMercenary* CanvasGlobal::showPopupSummonMercenary(std::function<void()> action) {
    return PopupSummonMercenary::show(std::move(action));
}

// The hero assets are passed as plain pointers inside the vector. Moving the vector spares a copy
// of the list but gives no hold on the assets.
PopupSelectSummonMercenary* CanvasGlobal::showPopupSelectSummonMercenary(std::vector<const HeroAsset*> listHeroAsset,
                                                                         std::function<void()> action) {
    return PopupSelectSummonMercenary::show(std::move(listHeroAsset), std::move(action));
}

// The two flags are neighbouring bools and are matched by position only, so keep their order in
// step with PopupUpgradeSkill::show.
PopupUpgradeSkill* CanvasGlobal::showPopupUpgradeSkill(WeightedRandomizer<const HeroTalentAsset*> listRatedAsset,
                                                       bool enforceToBuy, bool canHaveStuffs) {
    return PopupUpgradeSkill::show(std::move(listRatedAsset), enforceToBuy, canHaveStuffs);
}

PopupGetIngameBlock* CanvasGlobal::showPopupGetIngameBlock(std::function<void()> onRequestSuccess) {
    return PopupGetIngameBlock::show(std::move(onRequestSuccess));
}

PopupGameSpeedBoost* CanvasGlobal::showPopupGameSpeedBoost(std::function<void()> onWatchAdCallback) {
    return PopupGameSpeedBoost::show(std::move(onWatchAdCallback));
}

// Taking a reference means the caller must already have an asset, so there is no null case to
// handle, unlike the pointer taken by showPopupBonusCard.
PopupHeroInfo* CanvasGlobal::showPopupHeroInfo(const HeroAsset& heroAsset) { return PopupHeroInfo::show(heroAsset); }

PopupInfoNewHero* CanvasGlobal::showPopupInfoNewHero(const HeroAsset& heroAsset) {
    return PopupInfoNewHero::show(heroAsset);
}

PopupSelectHeroSkin* CanvasGlobal::showPopupSelectHeroSkin(const HeroAsset& heroAsset) {
    return PopupSelectHeroSkin::show(heroAsset);
}

PopupInfoRelic* CanvasGlobal::showPopupInfoRelic(const RelicAsset& relicAsset) { return PopupInfoRelic::show(relicAsset); }

// Nothing is returned, so the caller cannot learn from this call whether the window opened.
void CanvasGlobal::showPopupReplacingFormationHero(const HeroAsset& heroAsset) {
    PopupReplacingFormationHero::show(heroAsset);
}

PopupOpenChest* CanvasGlobal::showPopupOpenChest(PackageType packageType, int count) {
    return PopupOpenChest::show(packageType, count);
}

PopupSource* CanvasGlobal::showPopupSource(RewardType rewardType) { return PopupSource::show(rewardType); }

PopupClaimReward* CanvasGlobal::showPopupClaimReward(ClaimRewardType reward, int amount) {
    return PopupClaimReward::show(reward, amount);
}

// Filled here through setData, unlike the reward windows next to it, which go through their own
// show functions.
PopupPurchaseItem* CanvasGlobal::showPopupPurchaseItem(const PackageItem& packageItem, const PackagePricing& pricing) {
    PopupPurchaseItem* popup = showPopup<PopupPurchaseItem>();
    if (popup) popup->setData(packageItem, pricing);
    return popup;
}

// Three overloads accept the reward as a list, as a single item, or as a type with an amount, and
// each forwards to the show overload of the same form. The alsoSaveReward flag is only passed
// along; nothing is saved at this point.
PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(const std::vector<PackageItem>& listReward,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(listReward, description, alsoSaveReward);
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(const PackageItem& reward,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(reward, description, alsoSaveReward);
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(RewardType reward, int amount,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(reward, amount, description, alsoSaveReward);
}

}  // namespace game

namespace game {

PopupDefensiveCombat* CanvasGlobal::showPopupDefensiveCombat(std::function<void()> callback) {
    PopupDefensiveCombat* popup = showPopup<PopupDefensiveCombat>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

PopupFightForSurvival* CanvasGlobal::showPopupFightForSurvival(std::function<void()> callback) {
    PopupFightForSurvival* popup = showPopup<PopupFightForSurvival>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

// The id is handed on as given, with no range check here.
PopupBattleBossWorld* CanvasGlobal::showPopupBattleBossWorld(int id, std::function<void()> callback) {
    PopupBattleBossWorld* popup = showPopup<PopupBattleBossWorld>();
    if (popup) popup->setData(id, std::move(callback));
    return popup;
}

PopupRewardBattleBossWorld* CanvasGlobal::showPopupRewardBattleBossWorld(std::function<void()> onComplete) {
    PopupRewardBattleBossWorld* popup = showPopup<PopupRewardBattleBossWorld>();
    if (popup) popup->setData(std::move(onComplete));
    return popup;
}

// The boss comes by reference, not by shared pointer as the heroes do, so this call does nothing
// to keep it alive.
PopupBossInfoIngame* CanvasGlobal::showPopupBossInfoIngame(const Enemy& boss) {
    PopupBossInfoIngame* popup = showPopup<PopupBossInfoIngame>();
    if (popup) popup->setData(boss);
    return popup;
}

// An unset card list stays unset on its way to show, as in the mercenary camp and the card shop.
PopupExpeditionTeam* CanvasGlobal::showPopupExpeditionTeam(int level, DungeonType dungeonType,
                                                           std::optional<std::vector<MagicCardBuffEntry>> listMagicCardStarHolderBuff,
                                                           std::function<void()> joinBattleAction) {
    return PopupExpeditionTeam::show(level, dungeonType, std::move(listMagicCardStarHolderBuff), std::move(joinBattleAction));
}

void CanvasGlobal::showPopupRaidDungeon(DungeonType dungeonType) { PopupRaidDungeon::show(dungeonType); }

// The outcome and the list of surviving heroes are taken from the caller as they are; nothing here
// checks that the two agree.
PopupResultDungeon* CanvasGlobal::showPopupResultDungeon(int level, DungeonType dungeonType, bool isWin,
                                                         std::vector<std::shared_ptr<RHero>> listHeroesAlive) {
    return PopupResultDungeon::show(level, dungeonType, isWin, std::move(listHeroesAlive));
}

PopupHeroInfoInGame* CanvasGlobal::showPopupHeroInfoInGame(std::shared_ptr<RHero> hero) {
    return PopupHeroInfoInGame::show(std::move(hero));
}

PopupSummonHero* CanvasGlobal::showPopupSummonHero(int amount) { return PopupSummonHero::show(amount); }

}  // namespace game
