/*
 * Runs the survival ladder's window: it draws a foe for the next wave, compares it with the
 * party's hp and starts the fight, or lets a rewarded ad stand in for one. Progress lives in
 * MetaBattleEvent and is read anew through wavesBeaten, so window and battle share one count.
 * build decides between the fight view and the cleared view. Rewards go through the static
 * grantWaveReward, which the battle side reaches through GcBattle::grantSurvivalWaveReward without
 * needing this window.
 */
#include "src/events/battles/PopupFightForSurvival.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/Image.h"
#include "src/battle/BattleType.h"
#include "src/battle/GcBattle.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/board/player/Player.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/ads/AdManager.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

namespace {

Player* runPlayer() { return PlayerMain::instance(); }

// Without a MetaBattleEvent the ladder counts as not started.
int wavesBeaten() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    return events ? events->currentWaveSurvival() : 0;
}

float baseHp(const EnemyAsset& enemy) {
    auto it = enemy.mapBaseStat.find(StatType::Hp);
    return it == enemy.mapBaseStat.end() ? 0.0f : it->second.value;
}

}  // namespace

// Picks evenly among the fitting foes: elites while fewer than kEliteWaves waves are beaten, then
// enemies with an id above the world boss's. Returns null when the design has none that fit.
const EnemyAsset* PopupFightForSurvival::takeEnemy(int beaten) {
    std::vector<const EnemyAsset*> candidates;
    for (const EnemyAsset& enemy : PersistenceAsset::instance().listEnemy) {
        const bool fits = beaten < kEliteWaves ? GcBattle::isEliteId(enemy.id) : enemy.id > MetaBattleEvent::kBossWorldBossId;
        if (fits) candidates.push_back(&enemy);
    }
    if (candidates.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list.
    return candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
}

// Asks for two cards at wave 5 and two heroes at wave kWaves; other waves only show the victory
// popup. Whichever way it goes, onDone is either called here or handed to the claim popup, so a
// caller waiting on it is not left hanging when nothing can be shown.
void PopupFightForSurvival::grantWaveReward(int wave, std::function<void()> onDone) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    Player* player = runPlayer();
    if (!canvas) {
        if (onDone) onDone();
        return;
    }
    if (wave == 5 || wave == kWaves) {
        std::vector<std::shared_ptr<RHero>> heroes;
        std::vector<MagicCardBuffEntry> cards;
        if (player && wave == 5) cards = player->getListMagicCardAvailable(2, MagicCardHelper::advancedSummonRate());
        if (player && wave == kWaves) heroes = player->getListHeroStatusAvailable(2, GameHelper::summonRateHighGrade());
        // Every candidate already at its top: nothing to claim, and the ladder goes on.
        if (heroes.empty() && cards.empty()) {
            if (onDone) onDone();
            return;
        }
        // onDone is passed without a move because it is still needed here if the claim popup does
        // not open.
        if (!canvas->showPopupClaimCardReward(std::move(heroes), std::move(cards), onDone) && onDone) onDone();
        return;
    }
    canvas->showPopup<PopupBattleVictory>();
    // Called at once, without waiting for the victory popup to close.
    if (onDone) onDone();
}

void PopupFightForSurvival::start() {
    // Building again would draw another random foe and hero over those setData has already placed.
    if (!built_) build();
}

void PopupFightForSurvival::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    build();
}

void PopupFightForSurvival::build() {
    built_ = true;
    // True from kWaves beaten waves on; no foe is drawn then.
    if (wavesBeaten() > kWaves - 1) {
        if (buttonAd) buttonAd->setInteractable(false);
        showCleared();
        return;
    }
    if (nodeFightOrClear) nodeFightOrClear->setPositive(true);
    enemyAsset = takeEnemy(wavesBeaten());
    // Id 0 stands for no foe, and onClickButtonAttack refuses it.
    enemyId = enemyAsset ? enemyAsset->id : 0;
    // No foe in the design for this wave: there is nothing to fight.
    if (!enemyAsset && buttonAttack) buttonAttack->setInteractable(false);
    // Needs enemyAsset to be chosen already, as the foe's hp text is read from it.
    updateHpBars();
    updateWaveText();
    Player* player = runPlayer();
    if (player && !player->listHero.empty()) {
        const auto& hero = player->listHero[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(player->listHero.size())))];
        if (hero->heroAsset) placeFigure(heroContainerFight.get(), hero->heroAsset->preview);
    }
    if (enemyAsset) placeFigure(enemycontainer.get(), enemyAsset->preview);
}

void PopupFightForSurvival::placeFigure(engine::Transform* container, const std::string& sprite) {
    if (!container) return;
    // Goes backwards so that removing a child cannot shift the indexes still to visit.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
    engine::GameObject* go = engine::GameObject::createUi("Figure", container);
    go->rectTransform()->stretchToParent();
    auto* image = go->addComponent<engine::Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    image->setSprite(engine::Resources::load<engine::Sprite>(sprite));
}

void PopupFightForSurvival::showCleared() {
    if (nodeFightOrClear) nodeFightOrClear->setPositive(false);
    if (textDescription) textDescription->setText(engine::Texts::get("battleEvent.survival.cleared"));
    Player* player = runPlayer();
    if (player && !player->listHero.empty()) {
        const auto& hero = player->listHero[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(player->listHero.size())))];
        if (hero->heroAsset) placeFigure(heroContainerHaveBeenClear.get(), hero->heroAsset->preview);
    }
}

// Sums the whole party into one bar: heroes at 50 of 100 and 100 of 100 give 150 / 200 = 0.75. The
// foe has not fought yet, so its bar is full.
void PopupFightForSurvival::updateHpBars() {
    float hp = 0, maxHp = 0;
    if (Player* player = runPlayer())
        for (const auto& hero : player->listHero) {
            hp += hero->hp;
            maxHp += hero->maxHp;
        }
    if (hpBarHero) hpBarHero->setValueWithoutNotify(maxHp > 0 ? hp / maxHp : 0);
    if (hpBarEnemy) hpBarEnemy->setValueWithoutNotify(1);
    // Rounded up so that a party with 0.4 hp left shows 1, not 0.
    if (textHeroHp) textHeroHp->setText(display::NumberFormat::formatNumber(static_cast<int>(std::ceil(hp))));
    if (textEnemyHp) textEnemyHp->setText(display::NumberFormat::formatNumber(static_cast<int>(std::ceil(enemyAsset ? baseHp(*enemyAsset) : 0))));
}

void PopupFightForSurvival::updateWaveText() {
    if (textCurrentWave) textCurrentWave->setText(CommonUtils::FormatString(engine::Texts::get("battleEvent.survival.wave"), wavesBeaten()));
}

void PopupFightForSurvival::onClickButtonAttack() {
    if (attacked_ || enemyId == 0) return;
    attacked_ = true;
    Close();
    // The party's hp is cached before the fight is requested, while it still has its pre-battle
    // values.
    if (MetaBattleEvent* events = MetaBattleEvent::instance()) events->cacheHpHero();
    GcBattle::fight(enemyId, {}, false, kTimeBattle, BattleType::FightForSurvival);
}

void PopupFightForSurvival::onClickButtonAd() {
    if (!buttonAd) return;
    // Off while the ad runs; it comes back when the ad gave nothing or none was there to show.
    buttonAd->setInteractable(false);
    // Asked before the call, since showing may itself use up the ad or ticket. With none of the
    // three, neither callback can be counted on, and the button is switched back on below.
    const bool willAnswer = AdManager::isRewardedAdReady() || FreeAdTicketResource::value() >= 1 || IapHelper::isAdsFree();
    // The ad may outlast the window, so the callbacks go through a reference they check instead of
    // a bare this.
    engine::Ref<PopupFightForSurvival> self(this);
    AdHelper::showRewardedVideoValidated(kAdItemId, [self] {
        if (PopupFightForSurvival* p = self.get()) p->onAdWatched();
    }, [self] {
        if (PopupFightForSurvival* p = self.get(); p && p->buttonAd) p->buttonAd->setInteractable(true);
    });
    if (!willAnswer && buttonAd) buttonAd->setInteractable(true);
}

// Counts the watched ad as a wave and pays that wave's reward. The button is hidden, not just
// disabled, so each showing of the window yields one ad wave.
void PopupFightForSurvival::onAdWatched() {
    if (buttonAd) buttonAd->setActive(false);
    MetaBattleEvent* events = MetaBattleEvent::instance();
    if (!events) return;
    events->updateCurrentWave();
    updateWaveText();
    // Read after updateCurrentWave, so the reward belongs to the wave just gained.
    const int wave = events->currentWaveSurvival();
    if (wave == kWaves) showCleared();
    engine::Ref<PopupFightForSurvival> self(this);
    // Only the two claim waves pass the caller's callback on; for others it waits for the window
    // to close.
    grantWaveReward(wave, wave == 5 || wave == kWaves ? std::function<void()>([self] {
        if (PopupFightForSurvival* p = self.get(); p && p->callback) p->callback();
    }) : std::function<void()>());
}

void PopupFightForSurvival::setButtonsInteractable(bool interactable) {
    if (buttonAttack) buttonAttack->setInteractable(interactable);
    if (buttonAd) buttonAd->setInteractable(interactable);
}

void PopupFightForSurvival::onPopupAction(PopupAction action) {
    // Both buttons go off before the closing starts, so no fight or ad can begin from a window on
    // its way out.
    if (action == PopupAction::PreClose) setButtonsInteractable(false);
    if (action == PopupAction::Closed && callback) callback();
}

PopupFightForSurvival* CanvasGlobal::showPopupFightForSurvival(std::function<void()> callback) {
    PopupFightForSurvival* popup = showPopup<PopupFightForSurvival>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

void GcBattle::grantSurvivalWaveReward(int wave, std::function<void()> onDone) {
    PopupFightForSurvival::grantWaveReward(wave, std::move(onDone));
}

}  // namespace game
