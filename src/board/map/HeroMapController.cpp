/*
 * Drives the token through one turn: a roll becomes a step count, the count becomes queued hops,
 * and the last hop lands on a tile whose event reports back to checkNextRound(). From there the
 * turn either ends or goes on to the next round or the boss battle. The die is held during the
 * walk and released on landing, or at once when there is nothing to walk. Callbacks that outlive a
 * call hold Refs and check them, since the token, tile or map may be gone by then.
 */
#include "src/board/map/HeroMapController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/battle/presentation/MetaSoundInGame.h"
#include "src/board/map/Round.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/Tile.h"
#include "src/board/map/TileEventOpener.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/BoardAssets.h"

namespace game {

// The map set by the owner wins; the run's map is the fallback.
StageMap* HeroMapController::stageMap() const {
    if (StageMap* own = stageMapRef.get()) return own;
    GcQuorl* run = partner<GcQuorl>("HeroMapController");
    return run ? run->stageMap() : nullptr;
}

// Speeds below 1 count as 1, so a hop never takes longer than at normal speed. An ordinary hop at
// speed 0.5 takes 0.15 seconds, and a last hop at speed 2 takes 2.2 * 0.15 / 2 = 0.165.
float HeroMapController::stepDuration(bool isLast, float speed) {
    const float e = isLast ? kLastStepFactor : 1.0f;
    return e * JUMP_STEP_DURATION / (speed < 1 ? 1.0f : speed);
}

void HeroMapController::setData(Player* player, int id) {
    player_ = player;
    changeHeroPreview(id);
    transform()->setLocalScale({1, 1, 1});
}

void HeroMapController::changeHeroPreview(int heroId) {
    if (HeroSpinePreview* old = heroPreview_.get()) {
        // The old figure's local position is kept for its replacement.
        previewPosition_ = old->transform()->localPosition();
        // The glow may hang under the old preview's scaler, so it is moved back to the token
        // first; otherwise it would be destroyed along with the preview.
        if (glow) glow->transform()->setParent(transform(), false);
        engine::Object::destroy(old->gameObject());
        heroPreview_ = nullptr;
    }
    // An id of 0 leaves the token without a figure, which is why users of heroPreview() check for
    // null.
    if (heroId == 0) return;
    auto source = ResourcePaths::loadResource<HeroSpinePreview>(
        ResourcePaths::join(ResourcePaths::kHeroAnimatedPreviews, std::to_string(heroId)));
    HeroSpinePreview* preview = source.instantiate(transform());
    if (!preview) return;
    heroPreview_ = preview;
    if (glow && preview->scaler) {
        glow->transform()->setParent(preview->scaler.get(), false);
        glow->transform()->setLocalScale({1, 1, 1});
    }
    preview->flipFace(currentFace);
    preview->transform()->setLocalPosition(previewPosition_);
}

// Limits a walk to the tiles left before the round's last one. In a round of 12 tiles, from index
// 9, there are 12 - 1 - 9 = 2 left, so a 5 becomes 2. On the last tile, or without a round, the
// result is 0.
int HeroMapController::capToRoundEnd(int steps) const {
    StageMap* map = stageMap();
    Round* round = map ? map->getReachedRound() : nullptr;
    if (!round) return 0;
    const int left = round->tileCount() - 1 - round->indexOf(currentTargetTile());
    return std::max(0, std::min(steps, left));
}

void HeroMapController::updateStepCount() {
    StageMap* map = stageMap();
    Round* round = map ? map->getReachedRound() : nullptr;
    UiRollingDice* dice = UiRollingDice::instance();
    const int rolled = dice ? dice->resultValue() : 0;
    // A boss round ends by roll count and not by position, so its roll is not cut at the last
    // tile.
    stepCount_ = round && round->roundBoos() ? rolled : capToRoundEnd(rolled);
}

void HeroMapController::setRollValue(int value) {
    stepCount_ = capToRoundEnd(value);
}

void HeroMapController::onCompleteRollingDice(int rollDiceCount) {
    UiRollingDice* dice = UiRollingDice::instance();
    if (dice) dice->holdForTurn(true);
    // The final step of a walk never calls its next callback, so the queue is emptied here before
    // new steps go in.
    moveQueue_.clear();
    knockLanding_ = false;
    updateStepCount();
    // A move card's value replaces the count just taken from the die.
    if (rollDiceCount != 0) setRollValue(rollDiceCount);
    StageMap* map = stageMap();
    listTileRollable_.clear();
    if (map)
        for (Tile* t : map->getListTileRollable(currentTargetTile())) listTileRollable_.emplace_back(t);
    if (stepCount_ <= 0 || listTileRollable_.empty()) {
        // Nothing to walk: the die must not stay off.
        if (dice) {
            dice->holdForTurn(false);
            dice->activeRaycatDice(true);
        }
        return;
    }
    addMovingActionToQueue();
}

void HeroMapController::addMovingActionToQueue() {
    if (HeroSpinePreview* preview = heroPreview()) {
        preview->showAnimWalk();
        preview->setLastPos(transform()->localPosition());
    }
    // An estimate at normal speed: it leaves out the longer last hop and the time scale.
    totalJumpStep = static_cast<float>(stepCount_) * JUMP_STEP_DURATION;
    StageMap* map = stageMap();
    // Never more steps than there are tiles to walk, which keeps the index below inside the list.
    const int steps = std::min(stepCount_, static_cast<int>(listTileRollable_.size()));
    // The map's reached-tile counter is raised for the whole walk before the first hop begins.
    for (int i = 0; i < steps; ++i) {
        if (map) map->increaseReachTileCurround();
    }
    engine::Ref<HeroMapController> self(this);
    for (int i = 0; i < steps; ++i) {
        // Each step keeps its own Ref to its tile, because the list is refilled on the next roll.
        engine::Ref<Tile> target = listTileRollable_[static_cast<std::size_t>(i)];
        enqueueAction(std::make_shared<ActionRunner>([self, i, target](ActionRunner::OnComplete next) {
            if (HeroMapController* token = self.get()) token->runStep(i, target.get(), std::move(next));
        }));
    }
}

void HeroMapController::runStep(int index, Tile* target, ActionRunner::OnComplete next) {
    if (!target) return;
    const bool isLast = index == stepCount_ - 1;
    const float e = isLast ? kLastStepFactor : 1.0f;
    const float speed = GameHelper::getTimeScaleMathf();
    const engine::Vector3 to = target->transform()->position();
    // A hop to a lower tile gets a higher arc: 0.3 * 1.8 = 0.54 units, or 2.2 times that when it
    // is also the last.
    const float k = to.y < transform()->position().y ? kDownHopFactor : 1.0f;
    if (HeroSpinePreview* preview = heroPreview()) preview->trackFaceDirection(to);
    engine::Sequence hop = engine::Tweens::sequence().setLink(gameObject());
    hop = hop.append(engine::Tweens::doMove(transform(), to, stepDuration(isLast, speed)).setEase(engine::Ease::Linear));
    if (HeroSpinePreview* preview = heroPreview()) {
        engine::Transform* figure = preview->transform();
        const float rest = figure->localPosition().y;
        // The token moves in a straight line while the figure inside it rises and falls. The two
        // yoyo loops each take half the hop: at speed 1 an ordinary hop goes up for 0.075 seconds
        // and down for 0.075, matching the 0.15 of the move and ending at the rest height.
        hop = hop.join(engine::Tweens::doLocalMoveY(figure, rest + e * k * JUMP_HEIGHT, e * JUMP_STEP_DURATION * 0.5f / speed)
                           .setEase(engine::Ease::OutQuad)
                           .setLoops(2, engine::LoopType::Yoyo));
    }
    if (GcQuorl* run = partner<GcQuorl>("HeroMapController")) run->wait(kCameraDelay, [] { MoveCameraEvent::trigger(); });
    engine::Ref<HeroMapController> self(this);
    engine::Ref<Tile> tile(target);
    hop.onComplete([self, tile, isLast, next = std::move(next)] {
        HeroMapController* token = self.get();
        Tile* t = tile.get();
        if (!token || !t) return;
        if (MetaSoundInGame* sound = MetaSoundInGame::instance()) sound->playJumpSound();
        t->jumpAction();
        // The last step hands over to the landing and leaves next uncalled. On the way, a Village
        // tile opens its popup and passes next along as the callback, so the walk resumes from
        // there; other tiles go on at once.
        if (isLast) {
            token->onReachedTile(t, {});
        } else if (t->tileEvent() == TileEvent::Village) {
            TileEventOpener::queue("PopupVillage", next);
        } else if (next) {
            next();
        }
    });
}

void HeroMapController::onReachedTile(Tile* tile, std::function<void()>, bool byKnock) {
    knockLanding_ = byKnock;
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->holdForTurn(false);
    if (HeroSpinePreview* preview = heroPreview()) {
        // The facing is saved so that a preview swapped in later looks the same way.
        currentFace = preview->currentFaceDirection();
        preview->showAnimIdle();
    }
    StageMap* map = stageMap();
    if (Round* round = map ? map->getReachedRound() : nullptr) round->setRollTest();
    // Updated before the tile's event runs, so the event and any walk it starts count from the new
    // tile.
    currentTargetTile_ = tile;
    engine::Ref<HeroMapController> self(this);
    engine::Ref<Tile> landed(tile);
    tile->onReached([self, landed] {
        if (HeroMapController* token = self.get(); token && landed) token->checkNextRound(landed.get());
    });
}

// Runs once the tile's event has finished. An ordinary round ends only on its last tile, index 11
// of 12, while a boss round ignores the tile and goes by the number of rolls.
void HeroMapController::checkNextRound(Tile* tile) {
    StageMap* map = stageMap();
    Round* round = map ? map->getReachedRound() : nullptr;
    if (!round) return;
    if (!round->roundBoos()) {
        if (round->indexOf(tile) == round->tileCount() - 1) nextRound();
        return;
    }
    UiRollingDice* dice = UiRollingDice::instance();
    if (!dice || dice->rollCount() < Round::ROUND_BOSS_MAX_ROLL_COUNT) return;
    dice->holdForRoundChange(true);
    engine::Ref<HeroMapController> self(this);
    round->handleLastRollOnBossRound([self] {
        if (HeroMapController* token = self.get()) token->startBossBattle();
    });
}

// Without a round design the boss id is 0. After the battle the next round starts only if the map
// has one; on the last round this callback does nothing further.
void HeroMapController::startBossBattle() {
    GcQuorl* run = partner<GcQuorl>("HeroMapController");
    const RoundAsset* design = run ? run->roundAsset() : nullptr;
    const int bossId = design ? design->boss : 0;
    engine::Ref<HeroMapController> self(this);
    GcBattle::fight(bossId, [self] {
        HeroMapController* token = self.get();
        StageMap* map = token ? token->stageMap() : nullptr;
        if (map && !map->isLastRound()) token->nextRound();
    }, false, kBossBattleSeconds, BattleType::None);
}

// A chain in which each stage starts from the callback of the one before: the wheel popup, the
// round's own closing action, the map's advance and counter reset, then the loading popup. Map and
// round are looked up again at each stage because popups may stay open for a long time in between.
void HeroMapController::nextRound() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->holdForRoundChange(true);
    engine::Ref<HeroMapController> self(this);
    TileEventOpener::queue("PopupPowerWheel", [self] {
        HeroMapController* token = self.get();
        StageMap* map = token ? token->stageMap() : nullptr;
        Round* round = map ? map->getReachedRound() : nullptr;
        if (!round) return;
        round->actionReachedRound([self] {
            HeroMapController* t = self.get();
            StageMap* m = t ? t->stageMap() : nullptr;
            if (!m) return;
            m->onReachedRound();
            m->resetReachedTileCurround();
            engine::Ref<StageMap> mapRef(m);
            TileEventOpener::queue("PopupLoadRound", [mapRef] {
                // The round is loaded before the events go out, so listeners that read the map
                // find the new round.
                if (StageMap* sm = mapRef.get()) sm->loadRound();
                EventManager::TriggerEvent(OnUpdateTicketFightLeft{1});
                // The round's own widgets (its label) follow the round from here.
                EventManager::TriggerEvent(OnNewRoundStart{});
            });
        });
    });
}

// Steps through the player's heroes and wraps around: with three heroes, index 2 goes to 0. The
// index starts at 0 and setData() does not change it, so the first click shows the second entry.
// Only the preview changes here.
void HeroMapController::onClick() {
    Player* p = player();
    if (!p || p->listHero.empty()) return;
    heroIndex_ = (heroIndex_ + 1) % static_cast<int>(p->listHero.size());
    changeHeroPreview(p->listHero[static_cast<std::size_t>(heroIndex_)]->id());
}

Player* HeroMapController::player() const { return player_.get(); }
Tile* HeroMapController::currentTargetTile() const { return currentTargetTile_.get(); }
void HeroMapController::setTargetTile(Tile* targetTile) { currentTargetTile_ = targetTile; }

}  // namespace game
