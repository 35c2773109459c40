/*
 * Equips a tile with a pooled event object and resolves its event when the token lands. A landing
 * runs through onReached into goToTileEvents, which queues a window, gives coins or a card, starts
 * a battle or knocks the token to another tile. dieOn and dieOnThen pair turning the die on with
 * the walk's completion, in that order. The turn hold lives in UiRollingDice, and while it is set
 * a request from here to turn the die on has no effect.
 */
#include "src/board/map/Tile.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/presentation/MetaPooler.h"
#include "src/battle/presentation/MetaSoundInGame.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/EventsPool.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/HeroSpinePreview.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/TileEventOpener.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/device/UiWidthScaler.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ListUtils.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

namespace {
constexpr float kBattleSeconds = 120.0f;

// A request, not a guarantee: activeRaycatDice(true) returns early while a turn or round-change
// hold is set. Code that sets the hold must clear it before this runs.
void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}
// The die on, then the completion: the order of the "after the die" rows.
std::function<void()> dieOnThen(std::function<void()> onComplete) {
    return [onComplete = std::move(onComplete)] {
        dieOn();
        if (onComplete) onComplete();
    };
}
StageMap* currentMap() {
    GcQuorl* run = partner<GcQuorl>("Tile");
    return run ? run->stageMap() : nullptr;
}
}  // namespace

engine::GameObject* Tile::eventObject() const { return eventObject_.get(); }

// The shares compound: the rare one is taken from an amount that already includes the common one,
// and each is truncated on its own. For Coin with reachedRound 1 the base is 170 * 2 = 340; a
// common value of 0.5 adds 170, making 510, and a rare value of 0.25 adds 127 (from 127.5), giving
// 637.
int Tile::coinReward(TileEvent tileEvent, int reachedRound, float commonCardValue, float rareCardValue) {
    int amount = (tileEvent == TileEvent::Coin2 ? kCoin2Reward : kCoinReward) * (reachedRound + 1);
    amount += static_cast<int>(commonCardValue * static_cast<float>(amount));
    amount += static_cast<int>(rareCardValue * static_cast<float>(amount));
    return amount;
}

// The scale recorded at the pull goes back on first; otherwise the next pull would take the
// widened scale as its base and widen it again. The pool gets pulledFor_ as the key, since
// setTileEvent or the test override may have changed tileEvent_ since the pull.
void Tile::releaseEventObject() {
    if (engine::GameObject* obj = eventObject_.get()) {
        obj->transform()->setLocalScale(eventObjectScale_);
        if (EventsPool* pool = EventsPool::instance()) pool->push(pulledFor_, obj);
        else engine::Object::destroy(obj);
    }
    eventObject_ = nullptr;
}

// The old object is released first, while eventObjectScale_ and pulledFor_ still describe it.
// Events at or below Empty get no object, and eventObject_ also stays null when the pool returns
// none.
void Tile::setAndLoadEvent(TileEvent tileEvent) {
    releaseEventObject();
    tileEvent_ = tileEvent;
    if (static_cast<int>(tileEvent) > static_cast<int>(TileEvent::Empty)) {
        if (EventsPool* pool = EventsPool::instance()) {
            if (engine::GameObject* obj = pool->pull(this)) {
                eventObject_ = obj;
                pulledFor_ = tileEvent;
                eventObjectScale_ = obj->transform()->localScale();
                obj->transform()->setLocalScale(eventObjectScale_ * UiWidthScaler::WidthScaleAll());
            }
        }
    }
    // Runs last because a knock marker is attached to the object pulled above.
    updateUi();
}

void Tile::updateUi() {
    if (tileEvent_ == TileEvent::Knock) {
        // Two of the four entries are -3, which sends the token back. Every call draws again, so a
        // repeated updateUi may change the step.
        std::vector<int> steps{-3, 3, 5, -3};
        stepKnock_ = ListUtils::takeOne(steps);
        if (auto marker = ResourcePaths::getKnockBackStep(stepKnock_); marker && eventObject_)
            engine::Object::instantiate(marker->build, eventObject_->transform());
    } else if (tileEvent_ == TileEvent::Elite || tileEvent_ == TileEvent::Minion) {
        GcQuorl* run = partner<GcQuorl>("Tile");
        const RoundAsset* round = run ? run->roundAsset() : nullptr;
        const std::vector<int>* list = round ? (tileEvent_ == TileEvent::Elite ? &round->listElite : &round->listMinion) : nullptr;
        enemyId_ = ListUtils::sampleOne(list);
    }
}

// Chooses who hosts the wait: without a run the event starts at once, an active tile hosts it
// itself, and an inactive one leaves it to the run. The Ref drops the event if the tile is
// destroyed meanwhile.
void Tile::onReached(std::function<void()> onComplete) {
    GcQuorl* run = partner<GcQuorl>("Tile");
    engine::Ref<Tile> self(this);
    auto dispatch = [self, onComplete = std::move(onComplete)] {
        if (Tile* tile = self.get()) tile->goToTileEvents(onComplete);
    };
    if (!run) dispatch();
    else if (isActiveAndEnabled()) startRoutine(run->coroutineWait(dispatch));
    // A board hidden behind a battle cannot host the wait; the landing must still happen once it shows.
    else run->startRoutine(landWhenShown(self, engine::Ref<GcQuorl>(run), std::move(dispatch)));
}

// Static, with parameters by value, because the coroutine outlives the call that starts it and may
// outlive the tile. A tile that is gone also ends the wait, without a dispatch; a run that is gone
// counts as not paused.
engine::Routine Tile::landWhenShown(engine::Ref<Tile> self, engine::Ref<GcQuorl> run, std::function<void()> dispatch) {
    auto shown = [self, run] { return !self || (self->isActiveAndEnabled() && !(run && run->isPaused())); };
    co_await engine::until(shown);
    if (self) dispatch();
}

void Tile::goToTileEvents(std::function<void()> onComplete) {
    StageMap* map = currentMap();
    Round* ring = map ? map->getReachedRound() : round.get();
    UiRollingDice* dice = UiRollingDice::instance();
    // Once the boss round's roll limit is reached the event is skipped: only the completion runs,
    // and the die is not turned on here.
    if (ring && ring->roundBoos() && dice && dice->rollCount() >= Round::ROUND_BOSS_MAX_ROLL_COUNT) {
        if (onComplete) onComplete();
        return;
    }
    if (GcQuorl* run = partner<GcQuorl>("Tile"); run && run->testTile && run->tileEventForTest != TileEvent::None) {
        tileEvent_ = run->tileEventForTest;
        if (run->showEnemyForTest()) enemyId_ = run->enemyForTest;
    }
    EventManager::TriggerEvent(OnPreShowingTileEvent{tileEvent_});
    auto complete = [onComplete] {
        if (onComplete) onComplete();
    };
    // A window whose event is over when its callback runs, completing the tile at once.
    auto windowThenDie = [&](const char* popup) {
        // The completion does not wait for the window; only the die does. The lambda captures by
        // reference, so it must not be called after this function returns.
        TileEventOpener::queue(popup, dieOn);
        complete();
    };
    switch (tileEvent_) {
        case TileEvent::Empty:
            if (engine::Random::value() < kDigChance) TileEventOpener::queue("PopupDig", {});
            dieOn();
            complete();
            break;
        case TileEvent::Coin:
        case TileEvent::Coin2: giveCoins(onComplete); break;
        // Unlike the windowThenDie cases, the completion here waits until the window has finished.
        case TileEvent::Village: TileEventOpener::queue("PopupVillage", dieOnThen(onComplete)); break;
        case TileEvent::Barrack: windowThenDie("PopupMercenaryCamp"); break;
        case TileEvent::MagicShop: windowThenDie("PopupMagicCardShop"); break;
        case TileEvent::Treasure1: windowThenDie("PopupTreasure1"); break;
        case TileEvent::Crock: giveBonusCard(onComplete); break;
        case TileEvent::Rescue:
            TileEventOpener::queue("PopupRescue", [] { EventManager::TriggerEvent(PopupRescureClosedEvent{}); });
            dieOn();
            complete();
            break;
        case TileEvent::Health:
            TileEventOpener::queue("PopupHealth", {});
            dieOn();
            complete();
            break;
        case TileEvent::Minion: {
            engine::Ref<Tile> self(this);
            auto battle = [self, onComplete](ActionRunner::OnComplete done) {
                // done comes before the battle, so the queue's step does not stay open through the
                // fight. The Ref is needed because a queued runner may start after this function
                // has returned.
                if (done) done();
                if (Tile* tile = self.get()) tile->changeSceneBattle(0, dieOnThen(onComplete));
            };
            if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
                queue->addRunnerToQueue(std::make_shared<ActionRunner>(battle));
            else
                battle({});
            break;
        }
        case TileEvent::Elite: changeSceneBattle(enemyId_, dieOnThen(onComplete)); break;
        case TileEvent::Fortune: windowThenDie("PopupStatueOfFortune"); break;
        case TileEvent::Knock:
            if (HeroMapController* token = map ? map->heroInMap() : nullptr; token && token->isKnockLanding()) {
                // A knock lands as a full landing; a second knock in a row could bounce for ever.
                dieOn();
                complete();
            } else {
                knockTile(onComplete, stepKnock_);
            }
            break;
        case TileEvent::GoldenRoulette:
            // The die is asked for now and again when the window finishes.
            dieOn();
            TileEventOpener::queue("PopupGoldenRoulette", dieOn);
            complete();
            break;
        case TileEvent::Treasure2: windowThenDie("PopupTreasure2"); break;
        case TileEvent::TowerClimbing:
            TileEventOpener::queue("PopupTowerClimbing", {});
            dieOn();
            complete();
            break;
        case TileEvent::Defense: windowThenDie("PopupDefensiveCombat"); break;
        case TileEvent::FightForSurvival: windowThenDie("PopupFightForSurvival"); break;
        case TileEvent::RacingDice: windowThenDie("PopupRacingDice"); break;
        case TileEvent::None:
        case TileEvent::Boss:
            dieOn();
            complete();
            break;
    }
}

// A missing map counts as round 0 and a missing player as two shares of 0. updateCoin is called
// here only when there is no MetaShowVfxReward; otherwise the amount and the completion go to
// showReward and the early return skips the direct path.
void Tile::giveCoins(std::function<void()> onComplete) {
    StageMap* map = currentMap();
    GcQuorl* run = partner<GcQuorl>("Tile");
    Player* player = run ? run->player() : nullptr;
    const float common = player ? player->getMagicCardFirstValue(MagicCardId::CoinTileRewardCommon) : 0.0f;
    const float rare = player ? player->getMagicCardFirstValue(MagicCardId::CoinTileRewardRare) : 0.0f;
    const int amount = coinReward(tileEvent_, map ? map->reachedRound() : 0, common, rare);
    if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) {
        vfx->showReward(TypeReward::Coin, amount, {}, {}, dieOnThen(std::move(onComplete)));
        return;
    }
    if (player) player->updateCoin(amount, false);
    dieOnThen(std::move(onComplete))();
}

void Tile::giveBonusCard(std::function<void()> onComplete) {
    const BonusCardAsset* card = UiInGameHole::drawCardNotHeld();
    auto after = dieOnThen(std::move(onComplete));
    // With every card held, or nobody to take it, there is nothing to hand over.
    if (!card || EventManager::listenerCount<OnPurchaseBonusCard>() == 0) {
        after();
        return;
    }
    OnPurchaseBonusCard::trigger(card, after, true);
}

void Tile::knockTile(std::function<void()> onComplete, int step) {
    Tile* target = getTileAtOffset(step);
    StageMap* map = currentMap();
    HeroMapController* token = map ? map->heroInMap() : nullptr;
    // Offsets do not wrap: from index 1 a step of -3 asks for index -2 and finds no tile, so the
    // knock ends in place with the die asked for and the completion called.
    if (!target || !token) {
        dieOnThen(std::move(onComplete))();
        return;
    }
    // The hold goes on before the jump, so a window closing during it cannot turn the die on under
    // a moving token.
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->holdForTurn(true);
    if (HeroSpinePreview* preview = token->heroPreview()) preview->showAnimKnocBack();
    if (MetaSoundInGame* sound = MetaSoundInGame::instance()) sound->playJumpKnockSound();
    engine::Ref<HeroMapController> hero(token);
    engine::Ref<Tile> to(target);
    engine::Tweens::doJump(token->transform(), target->transform()->position(), kKnockJumpHeight, 1, kKnockJumpSeconds)
        .setEase(engine::Ease::OutQuad)
        .setLink(token->gameObject())
        .onComplete([hero, to] {
            if (HeroMapController* t = hero.get(); t && to) t->onReachedTile(to.get(), {}, true);
        });
}

void Tile::changeSceneBattle(int enemyId, std::function<void()> callback) {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->holdForTurn(true);
    // The hold is lifted before the callback, and the order matters: the battles started above
    // pass dieOnThen, whose request would be refused while the turn is still held.
    auto released = [callback = std::move(callback)] {
        if (UiRollingDice* dice = UiRollingDice::instance()) dice->holdForTurn(false);
        if (callback) callback();
    };
    GcBattle::fight(enemyId, std::move(released), false, kBattleSeconds, BattleType::None);
}

void Tile::jumpAction() {
    engine::GameObject* obj = eventObject_.get();
    if (!obj || tileEvent_ == TileEvent::Empty) return;
    engine::Tweens::doScale(obj->transform(), eventObjectScale_ * kPulseScale, kPulseSeconds)
        .setEase(engine::Ease::OutBack)
        .setLoops(2, engine::LoopType::Yoyo)
        .setLink(gameObject());
}

// Without tileBroken nothing changes at all, so the event container is never hidden with no broken
// floor to replace it.
void Tile::setTileBroken() {
    engine::Transform* broken = tileBroken.get();
    if (!broken) return;
    if (MetaPooler* pooler = MetaPooler::instance(); pooler && pooler->fxTileBrokend)
        pooler->pull(pooler->fxTileBrokend, transform()->position());
    if (engine::Transform* container = eventContainer.get()) container->gameObject()->setActive(false);
    broken->gameObject()->setActive(true);
}

// Counts in the ring of the reached round; the tile's own round serves only when there is no map.
Tile* Tile::getTileAtOffset(int offset) const {
    StageMap* map = currentMap();
    Round* ring = map ? map->getReachedRound() : round.get();
    if (!ring) return nullptr;
    return ring->tileAt(ring->indexOf(this) + offset);
}

}  // namespace game
