/*
 * Runs one battle from placing the party and bringing in enemies to handing the outcome over.
 * Board battles enter through fight, which loads the battle scene and waits for its controller
 * before initBattleMap; dungeon battles start at initBattleDungeon. Both fill listHero_ and
 * listEnemy_, set the phase to Defense and then depend on checkWinBattle or the HUD's timer to
 * reach endBattle, which acts only in that phase and so settles the battle once. From there a
 * dungeon shows its result popup, while a board battle waits, then ends the run or switches back
 * to the board and queues rewards. The run controller, found through partner, supplies player,
 * clock and pause state and may be absent.
 */
#include "src/battle/GcBattle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "src/battle/core/BattleCameraController.h"
#include "src/battle/core/EnemyManager.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/battle/enemies/Enemy.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/hud/UiBattle.h"
#include "src/battle/hud/UiBattleCard.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/run/IStageProgress.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventRegister.h"
#include "src/core/events/UpwardRequests.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocalBattle.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

namespace {

// Returned by findCenterBattlePosX when one side has no unit, so it marks a missing centre and is
// no position to aim at.
constexpr float kEmptyX = 999;

// Range from the hero's design data, without upgrades or buffs. A hero with no asset or no
// AtkRange entry counts as range 0.
float baseRange(const RHero* hero) {
    if (!hero->heroAsset) return 0;
    auto it = hero->heroAsset->mapBaseStat.find(StatType::AtkRange);
    return it == hero->heroAsset->mapBaseStat.end() ? 0.0f : it->second.value;
}

// Longest base range first, so the shooters take the first and smallest x when the line is laid
// out. The stable sort keeps party order among equals: ranges 1, 5, 5 become the second, third,
// then first hero. The pointers are borrowed from the player's list and own nothing.
std::vector<RHero*> partyByRange(Player* player) {
    std::vector<RHero*> heroes;
    if (player)
        for (const auto& hero : player->listHero) heroes.push_back(hero.get());
    std::stable_sort(heroes.begin(), heroes.end(), [](const RHero* a, const RHero* b) { return baseRange(a) > baseRange(b); });
    return heroes;
}

// Heroes without design data share Profession::None, so the placing code treats them as one
// profession.
Profession professionOf(const RHero* hero) { return hero->heroAsset ? hero->heroAsset->profession : Profession::None; }

// Every renderer of the unit's figure draws at this order; the bars keep their own.
// A shooter may step two breadths off its line and still reach across; a melee unit only one, or it would
// stand beside its target instead of before it.
float spacingReach(const Character* unit) {
    // With a breadth of 0.5, range 1 gives 0.4 and is raised to 0.5, while range 6 gives 2.4 and
    // is cut to 1.0. The breadth must not be negative, or the bounds given to std::clamp would be
    // reversed.
    return std::clamp(unit->attackRange * 0.4f, unit->figureBreadth, 2 * unit->figureBreadth);
}

// Every T on go and under it, inactive ones too, in the engine's walk order. Most of a unit's objects hold
// none, which their remembered look-up answers at once; only the few that do are cast component by component.
template <class T, class F>
void forEachInTree(engine::GameObject* go, const F& f) {
    // A destroyed object ends the walk for its whole branch, children included.
    if (go->isDestroyed()) return;
    if (go->getComponent<T>())
        for (const auto& c : go->components())
            if (!c->isDestroyed())
                if (T* t = dynamic_cast<T*>(c.get())) f(t);
    for (engine::Transform* child : go->transform()->children()) forEachInTree<T>(child->gameObject(), f);
}

// The spacing asks this of moving units every frame, so nothing is listed on the way.
void setFigureOrder(engine::Component* unit, int order) {
    // Two nested walks: the outer finds each skeleton figure, the inner sets all renderers on and
    // below it. Renderers outside a figure are left alone. A figure nested in another is set twice
    // to the same order, which changes nothing.
    forEachInTree<engine::SkeletonAnimation>(unit->gameObject(), [order](engine::SkeletonAnimation* figure) {
        forEachInTree<engine::Renderer>(figure->gameObject(), [order](engine::Renderer* r) { r->setSortingOrder(order); });
    });
}

// Both ways into a battle call this after placing the heroes. Without the canvas or the card
// component it does nothing and the battle goes on.
void initBattleCards() {
    CanvasLocalBattle* canvas = CanvasLocalBattle::instance();
    engine::GameObject* go = canvas ? canvas->uiBattleCard.get() : nullptr;
    if (UiBattleCard* cards = go ? go->getComponent<UiBattleCard>() : nullptr) cards->init();
}

// Looked up afresh on each call and null when the canvas, its object or the component is absent,
// so the result has to be tested before use.
UiBattle* hud() {
    CanvasLocalBattle* canvas = CanvasLocalBattle::instance();
    engine::GameObject* go = canvas ? canvas->uiBattle.get() : nullptr;
    return go ? go->getComponent<UiBattle>() : nullptr;
}

// The board is the scene the run controller lives in; the fixed gameplay scene name serves only
// when there is no controller or it has no scene.
std::string boardSceneName() {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    engine::Scene* scene = run ? run->gameObject()->scene() : nullptr;
    return scene ? scene->name() : std::string(SceneTransition::SCENE_GAME_PLAY);
}

// A run that has ended keeps its die still behind the result.
void activateDice() {
    // With no run controller at all the request still goes out; only a run with a result holds it
    // back.
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    if (run && run->gameResult() != GameResult::None) return;
    DiceRaycastRequest::trigger(true);
}

}  // namespace

// A lower y gives a higher order, so units nearer the bottom are drawn in front. At y = -0.35, 5 *
// y is -1.75 and rounds to -2: an enemy gets 2, a hero 17. The offset of 15 keeps heroes in front
// unless an enemy stands about three units lower.
int GcBattle::enemySortingOrder(float y) { return -static_cast<int>(std::nearbyint(5 * y)); }
int GcBattle::heroSortingOrder(float y) { return 15 - static_cast<int>(std::nearbyint(5 * y)); }

// Null without a run controller; partyByRange turns that into an empty party, which both start
// methods treat as a lost battle.
Player* GcBattle::player() const {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    return run ? run->player() : nullptr;
}
const IStageProgress* GcBattle::stageProgress() const {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    return stageProgressOf(run);
}
// Battle time is the run's time, not the engine's, and reads 0 when there is no run controller.
float GcBattle::time() const {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    return run ? run->time() : 0.0f;
}
float GcBattle::deltaTime() const {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    return run ? run->deltaTime() : 0.0f;
}

// Null both when no main enemy was set and when it has been destroyed. checkWinBattle has to tell
// these apart and therefore asks the reference itself.
Enemy* GcBattle::mainEnemy() const { return mainEnemy_.get(); }

// ---- Entering a battle from the board ----

void GcBattle::fight(int enemyId, std::function<void()> callback, bool isBattleEvent, int timeBattle,
                     BattleType battleType) {
    // The wait runs on the run controller because the battle scene's own controller does not exist
    // until the load is done. Without a run nothing is loaded and the callback is not called.
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    if (!run) return;
    SceneTransition::performSceneTransition2(SceneTransition::SCENE_BATTLE, engine::LoadSceneMode::Additive, {});
    run->startRoutine(enterBattle(enemyId, std::move(callback), isBattleEvent, timeBattle, battleType));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// its frame has to keep them until the scene is ready.
engine::Routine GcBattle::enterBattle(int enemyId, std::function<void()> callback, bool isBattleEvent, int timeBattle,
                                      BattleType battleType) {
    // The controller of the newly loaded scene, one frame after the load.
    co_await engine::until([] {
        // Phase None singles out a controller that has not been set up yet; one that is already
        // fighting or has ended does not satisfy the wait.
        GcBattle* battle = GcBattle::instance();
        return battle && battle->gamePhase_ == GamePhase::None && battle->isActiveAndEnabled();
    });
    GcBattle::instance()->initBattleMap(enemyId, std::move(callback), isBattleEvent, timeBattle, battleType);
}

// ---- Board battles ----

void GcBattle::initBattleMap(int enemyId, std::function<void()> callback, bool isBattleEvent, int timeBattle,
                             BattleType battleType) {
    callback_ = std::move(callback);
    enemyId_ = enemyId;
    battleType_ = battleType;
    // Has to come before the enemies are spawned: spawnEnemy asks isBattleEvent to decide on
    // carried-over hp and on minions.
    if (MetaBattleEvent* events = MetaBattleEvent::instance()) events->checkIsBattleEvent(isBattleEvent);
    // The stored predicate holds a reference that reads absent once the controller is destroyed.
    // It then returns false, so a routine waiting on it is released.
    engine::Ref<GcBattle> self(this);
    waitWhileEnemyFull_ = [self] { return self && self->liveEnemyCount() >= kMaxEnemiesAlive; };
    // Without a resource holder the board's root objects are left as they are.
    if (IngameResourceHolder* holder = IngameResourceHolder::instance())
        SceneTransition::activateRootObjectsOfScene(boardSceneName(), false, holder->rootName);
    if (engine::Scene* own = gameObject()->scene()) SceneTransition::changedActiveScene(own->name());
    spawnHero();
    spawnEnemyByBattleType();
    // endBattle returns at once outside Defense, so the phase must be set before the empty-party
    // check at the end of this method.
    gamePhase_ = GamePhase::Defense;
    // A copy of the line-up as it was placed, taken before any hero can be removed from listHero_.
    listHeroBeforeBattleEvent_ = listHero_;
    initBattleCards();
    initUIByBatttleType(timeBattle);
    // A party with no one standing has lost before the first blow.
    if (listHero_.empty()) endBattle(false);
}

// Creates the unit and ties hero and unit to each other: the unit gets its data, the hero gets the
// pointer that heroBattleToon returns in the queries below. On a missing template it logs and
// returns null, and the callers leave that hero out of listHero_.
HeroBattleToon* GcBattle::placeHero(RHero* hero, engine::Transform* parent, engine::Vector3 localPosition) {
    auto tpl = ResourcePaths::getHeroTemplate(hero->id());
    HeroBattleToon* unit = tpl.instantiate(parent);
    if (!unit) {
        engine::Debug::logError("GcBattle: no battle unit for hero " + std::to_string(hero->id()));
        return nullptr;
    }
    unit->transform()->setLocalPosition(localPosition);
    unit->setData(hero);
    hero->setDataBattle(unit);
    return unit;
}

// Lays the party out in a slanting line. Each hero steps 0.5 in x; y falls by 0.175 for a hero of
// the front hero's profession and rises by 0.35 for any other. Two archers and a warrior, sorted
// by range, stand at (0.5, -0.175), (1.0, -0.35) and (1.5, 0).
void GcBattle::spawnHero() {
    const std::vector<RHero*> heroes = partyByRange(player());
    if (heroes.empty()) return;
    const Profession first = professionOf(heroes.front());
    engine::Transform* parent = heroContainer ? heroContainer : transform();
    float x = 0, y = 0;
    for (RHero* hero : heroes) {
        // A fallen hero stays in the party but does not fight.
        if (hero->hp <= 0) continue;
        // The position moves on before the unit is created, so a hero whose unit fails leaves a
        // gap, while a fallen hero skipped above takes no place.
        x += 0.5f;
        y += professionOf(hero) == first ? -0.175f : 0.35f;
        HeroBattleToon* unit = placeHero(hero, parent, {x, y, 0});
        if (!unit) continue;
        setFigureOrder(unit, heroSortingOrder(y));
        listHero_.push_back(hero);
    }
}

// A defensive board battle borrows the dungeon's wave routine; the other board battles use a main
// enemy, minions or both.
void GcBattle::spawnEnemyByBattleType() {
    if (battleType_ == BattleType::DefensiveCombat) dungeonWaveRoutine_ = startRoutine(coroutineSpawnEnemyInDungeon(this));
    else spawnEnemy();
}

// Ids above 100 bring a main enemy, with minions arriving until it falls. Lower ids bring minions
// only, and that flow ends for good once kMaxEnemiesAlive stand at the same time.
void GcBattle::spawnEnemy() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    const bool battleEvent = events && events->isBattleEvent();
    engine::Ref<GcBattle> self(this);
    if (enemyId_ > 100) {
        Enemy* main = spawnEnemyById(enemyId_);
        mainEnemy_ = main;
        if (!main) return;
        // A main enemy keeps the damage from a lost battle event, stored by handlingBattleLose.
        // With hp and maximum 500 and 200 left over, hp becomes 500 - (500 - 200) = 200 and the
        // bar shows 0.4. A stored value of 0 or less means a fresh enemy.
        if (battleEvent && events->hpNextFight() > 0) {
            const float m = events->getMaxHpEnemy();
            main->hp = std::clamp(main->hp - (m - events->hpNextFight()), 0.0f, main->maxHp);
            main->updateUiHpBar(events->hpNextFight() / m);
        }
        listEnemy_.emplace_back(main);
        // In a battle event the main enemy fights alone.
        if (battleEvent) return;
        // The stop rule also holds when the controller or the main enemy has been destroyed, not
        // only when the enemy is dead.
        spawnEnemyMinion([self] { return !self || !self->mainEnemy_ || !self->mainEnemy_->isAlive; },
                         kMinionDelayWithMainEnemy);
        return;
    }
    spawnEnemyMinion([self] { return !self || self->liveEnemyCount() >= kMaxEnemiesAlive; },
                     kMinionDelay);
}

// rcCallback answers true when the flow should stop. Left empty it sets no limit, and only the
// battle's end or a round without minions stops the routine.
void GcBattle::spawnEnemyMinion(RcCallback<bool> rcCallback, float delay) {
    startRoutine(spawnEnemyMinionCoroutine(this, std::move(rcCallback), delay));
}

// One minion per turn: test the stop rule, draw and spawn, test again, then wait for the delay,
// for room on the field and for the run to be free.
engine::Routine GcBattle::spawnEnemyMinionCoroutine(GcBattle* self, RcCallback<bool> rcCallback, float delay) {
    for (;;) {
        // No minion walks in once the battle is decided.
        if (self->isEnd() || (rcCallback && rcCallback())) co_return;
        GcQuorl* run = partner<GcQuorl>("GcBattle");
        const RoundAsset* round = run ? run->roundAsset() : nullptr;
        if (!round || round->listMinion.empty()) {
            // No minions in the round's design: the battle goes on with what it has.
            engine::Debug::logWarning("GcBattle: the round lists no minions to bring");
            co_return;
        }
        // The draw is used directly as an index, so it depends on the integer range excluding its
        // upper bound. The empty list was ruled out above.
        const int id = round->listMinion[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(round->listMinion.size())))];
        if (Enemy* minion = self->spawnEnemyById(id)) self->listEnemy_.emplace_back(minion);
        // Tested again because the minion just added may have filled the field; the routine then
        // ends without sitting through the delay.
        if (rcCallback && rcCallback()) co_return;
        co_await engine::seconds(delay);
        // Held in the coroutine's frame for the length of the wait. In a fight with a main enemy a
        // full field only pauses the flow here, whereas in a minion-only fight the stop rule has
        // already ended it.
        auto full = self->waitWhileEnemyFull_;
        co_await engine::whileTrue(full);
        // Looked up again after the waits, since the run may have gone in the meantime.
        if (GcQuorl* r = partner<GcQuorl>("GcBattle")) co_await r->waitWhileBusy();
    }
}

// Takes fractions of the screen, so values above 1 lie outside it: on a screen 1000 pixels wide,
// fx = 1.2 is pixel 1200. The battle canvas's camera is preferred over the main one; with neither,
// the result is the origin.
engine::Vector3 GcBattle::screenToWorld(float fx, float fy) const {
    engine::Camera* camera = nullptr;
    if (CanvasLocalBattle* canvas = CanvasLocalBattle::instance(); canvas && canvas->canvas)
        camera = canvas->canvas->worldCamera();
    if (!camera) camera = engine::Camera::main();
    const engine::Vector3 screen{fx * static_cast<float>(engine::Screen::width()),
                                 fy * static_cast<float>(engine::Screen::height()), 0};
    return camera ? camera->screenToWorldPoint(screen) : engine::Vector3{};
}

// Places the enemy a fifth of a screen width past the right edge so that it walks into view. It
// does not add the enemy to listEnemy_; the caller must, or the battle is judged without it.
Enemy* GcBattle::spawnEnemyById(int id) {
    const engine::Vector3 p = screenToWorld(1.2f, 0.35f);
    float y = engine::Random::range(p.y - 0.5f, p.y + 0.5f);
    // Elites and bosses start at the fixed upper end of the band; only ordinary minions keep the
    // random height.
    if (id >= 101) y = p.y + 0.5f;
    const IStageProgress* map = stageProgress();
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    // Round 7 on map 2 gives level 9. A missing stage or run contributes 0.
    const int enemyLevel = (map ? map->reachedRound() : 0) + (run ? run->mapId() : 0);
    EnemyManager* manager = EnemyManager::instance();
    if (!manager) return nullptr;
    Enemy* enemy = manager->spawnEnemy(player(), enemyLevel, id, enemyContainer ? enemyContainer : transform(), {p.x, y, 0});
    // A pooled enemy comes back drawn on its point.
    if (enemy) enemy->setFigureLift(0);
    // The order follows the height chosen here, so it has to be set once y is final.
    if (enemy) setFigureOrder(enemy, enemySortingOrder(y));
    // The run's toast announces a boss.
    if (enemy && id > 1000) EventManager::TriggerEvent(OnBossSpawnedEvent{});
    return enemy;
}

// The HUD starts kUiDelay after the battle does. The wait runs on the run controller, and the
// closure checks that this controller still exists when it fires.
void GcBattle::initUIByBatttleType(int timeBattle) {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    engine::Ref<GcBattle> self(this);
    auto start = [self, timeBattle] {
        GcBattle* battle = self.get();
        // A battle over before its HUD came keeps the hp cached at its start: caching now would keep its losses.
        if (!battle || battle->isEnd()) return;
        // What running out of time means depends on the battle: an ordinary one and
        // FightForSurvival are lost, DefensiveCombat is won by holding out.
        std::function<void()> timeOut;
        if (battle->battleType_ == BattleType::None) {
            timeOut = [self] { if (self) self->endBattle(false); };
        } else {
            if (MetaBattleEvent* events = MetaBattleEvent::instance()) events->cacheHpHero();
            const bool holdingWins = battle->battleType_ == BattleType::DefensiveCombat;
            timeOut = [self, holdingWins] { if (self) self->endBattle(holdingWins); };
        }
        if (UiBattle* ui = hud()) ui->init(static_cast<float>(timeBattle), timeOut);
        else engine::Debug::logWarning("GcBattle: no battle HUD; the battle has no time limit");
    };
    // With no run controller to wait on, the HUD starts at once.
    if (run) run->wait(kUiDelay, start);
    else start();
}

// ---- Dungeon battles ----

void GcBattle::initBattleDungeon(int level, DungeonType dungeonType, const MagicCardBuff& magicCardBuff,
                                 std::function<void()> /*callback*/) {
    level_ = level;
    dungeonType_ = dungeonType;
    magicCardBuff_ = magicCardBuff;
    gamePhase_ = GamePhase::Defense;
    // The buff is handed to the player before the heroes are placed, because spawnHeroDungeon then
    // updates their stats and fills their hp.
    if (Player* p = player()) p->updateCardBuff(magicCardBuff_);
    spawnHeroDungeon();
    dungeonWaveRoutine_ = startRoutine(coroutineSpawnEnemyInDungeon(this));
    engine::Ref<GcBattle> self(this);
    initBattleCards();
    if (UiBattle* ui = hud()) {
        // Running out of time loses either kind of dungeon.
        const float seconds = dungeonType == DungeonType::DarkMaze ? kDarkMazeSeconds : kBossHuntSeconds;
        ui->init(seconds, [self] { if (self) self->endBattle(false); });
        if (dungeonType == DungeonType::BossHunt) {
            ui->activateFrameLevel(true);
            ui->setTextLevel(std::max(level_, 1));
        } else if (dungeonType == DungeonType::DarkMaze) {
            ui->activateFrameNumberDeadEnemies(true);
            ui->setTextNumberDeadEnemies(deadEnemyCount_, kDarkMazeEnemies);
        }
    }
    if (listHero_.empty()) endBattle(false);
}

// Unlike a board battle, everyone in the party fights, the fallen included, since stats and hp are
// renewed first. Each hero stands in a holder whose sorting group fixes its draw order, which is
// why keepSpacing passes over dungeon heroes.
void GcBattle::spawnHeroDungeon() {
    listHero_.clear();
    const std::vector<RHero*> heroes = partyByRange(player());
    if (heroes.empty()) return;
    Profession previous = professionOf(heroes.front());
    // Each profession gets a band of six orders. The first hero matches previous and so starts one
    // above the base: profession values 2, 2, 1 give orders 13, 14, 6.
    int order = 6 * static_cast<int>(previous);
    engine::Transform* parent = heroContainer ? heroContainer : transform();
    float x = 0, y = 0;
    for (RHero* hero : heroes) {
        hero->updateStat();
        hero->setFullHp();
        engine::GameObject* holder = engine::GameObject::create(engine::Texts::get("battle.hero.holder"), parent);
        const Profession profession = professionOf(hero);
        x += 0.5f;
        // Compared with the hero just before, not with the front hero as in spawnHero, so every
        // change of profession steps up.
        y += profession == previous ? -0.175f : 0.35f;
        holder->transform()->setLocalPosition({x, y, 0});
        auto* group = holder->addComponent<engine::SortingGroup>();
        if (profession == previous) order += 1;
        else order = 6 * static_cast<int>(profession);
        group->setSortingOrder(order);
        previous = profession;
        // The unit sits at the holder's origin; the holder carries the place in the line.
        if (placeHero(hero, holder->transform(), {0, 0, 0})) listHero_.push_back(hero);
    }
}

// Boss hunts have no last wave, and the dark maze stops once its full number has been spawned. The
// final line is reached for neither of them and lets only DefensiveCombat continue.
bool GcBattle::canSpawnNextWave() const {
    if (dungeonType_ == DungeonType::BossHunt) return true;
    if (dungeonType_ == DungeonType::DarkMaze) return spawnedCount_ < kDarkMazeEnemies;
    return battleType_ == BattleType::DefensiveCombat;
}

// Brings a wave, updates the HUD and camera, waits until no listed enemy is left, pauses and
// starts over. It depends on fallen enemies leaving listEnemy_, otherwise the wait would not end.
engine::Routine GcBattle::coroutineSpawnEnemyInDungeon(GcBattle* self) {
    auto notEmpty = [self] { return self->hasLiveEnemy(); };
    for (;;) {
        if (!self->canSpawnNextWave()) co_return;
        self->spawnEnemyInDungeon(self->dungeonType_ == DungeonType::DarkMaze ? kDarkMazeWave : kBossWave);
        UiBattle* ui = hud();
        // The level rises after the wave is spawned: starting at level 3, the bosses come in at 3
        // and the HUD then shows 4.
        if (self->dungeonType_ == DungeonType::BossHunt) {
            self->level_ += 1;
            if (ui) {
                ui->setTextLevel(self->level_);
                ui->updateBattleDuration(kBossHuntBonusSeconds);
            }
        }
        if (ui) ui->updateUi();
        if (BattleCameraController* camera = BattleCameraController::instance()) camera->resetCenterTracking();
        // A wave that could not be brought (no enemy of its class) ends the waves instead of looping.
        if (!self->hasLiveEnemy()) co_return;
        co_await engine::whileTrue(notEmpty);
        co_await engine::seconds(kNextWaveDelay);
    }
}

// An even draw among the design's enemies that pass the predicate. 0 means none did, so callers
// treat 0 as no enemy.
int GcBattle::pickEnemyIdByFilter(bool (*predicate)(int)) const {
    std::vector<int> ids;
    for (const EnemyAsset& enemy : PersistenceAsset::instance().listEnemy)
        if (predicate(enemy.id)) ids.push_back(enemy.id);
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(ids.size())))];
}

void GcBattle::spawnEnemyInDungeon(int n) {
    if (n < 1) return;
    const float x0 = screenToWorld(1.2f, 0.5f).x;
    engine::Transform* parent = enemyContainer ? enemyContainer : transform();
    const float cy = parent->position().y;
    EnemyManager* manager = EnemyManager::instance();
    for (int i = 0; i < n; ++i) {
        int id = 0;
        // In the dark maze all but the last enemy are minions. The last one is a boss on levels
        // divisible by 5 and an elite otherwise: level 10 ends with a boss, level 12 with an
        // elite. Other battles that use waves draw bosses only.
        if (dungeonType_ == DungeonType::BossHunt) id = pickEnemyIdByFilter(isBossId);
        else if (dungeonType_ == DungeonType::DarkMaze)
            id = spawnedCount_ != kDarkMazeEnemies - 1 ? pickEnemyIdByFilter(isMinionId)
                                                       : pickEnemyIdByFilter(level_ % 5 != 0 ? isEliteId : isBossId);
        else id = pickEnemyIdByFilter(isBossId);
        // Enemies already spawned for this wave stay; the wave routine checks afterwards whether
        // there is anyone to fight.
        if (id == 0 || !manager) {
            engine::Debug::logError("GcBattle: the design data hold no enemy for this wave");
            return;
        }
        float y = engine::Random::range(cy - 0.5f, cy + 0.5f);
        // The height is measured from the enemy container here, not from a point on the screen as
        // in spawnEnemyById, and bigger enemies again take the upper end.
        if (id > 100) y = cy + 0.5f;
        // Defensive waves come in at level 0, dungeon waves at the current dungeon level.
        const int enemyLevel = battleType_ == BattleType::DefensiveCombat ? 0 : level_;
        Enemy* enemy = manager->spawnEnemy(player(), enemyLevel, id, parent, {x0, y, 0});
        if (!enemy) return;
        enemy->setFigureLift(0);
        setFigureOrder(enemy, enemySortingOrder(y));
        listEnemy_.emplace_back(enemy);
        // Counted only after a successful spawn, because this number decides both when the dark
        // maze ends and which enemy is its last.
        ++spawnedCount_;
    }
}

// ---- Queries ----

bool GcBattle::doesEnemyExist() const {
    // Answers whether there is still something to beat, not merely whether an enemy is on the
    // field. Boss hunts and defensive battles say yes even between waves, so clearing the field
    // does not win them. The dark maze says yes until its whole number has been spawned and
    // cleared.
    if (dungeonType_ == DungeonType::BossHunt) return true;
    if (dungeonType_ == DungeonType::DarkMaze) return hasLiveEnemy() || spawnedCount_ < kDarkMazeEnemies;
    if (battleType_ == BattleType::DefensiveCombat) return true;
    return hasLiveEnemy();
}

// An enemy whose object was destroyed with it still listed reads absent; it is no longer fought.
int GcBattle::liveEnemyCount() const {
    // Only the reference is tested, not isAlive: a dead enemy whose object still exists counts
    // until removeEnemyToList takes it out.
    return static_cast<int>(std::count_if(listEnemy_.begin(), listEnemy_.end(), [](const engine::Ref<Enemy>& e) { return bool(e); }));
}

bool GcBattle::hasLiveEnemy() const {
    return std::any_of(listEnemy_.begin(), listEnemy_.end(), [](const engine::Ref<Enemy>& e) { return bool(e); });
}

// On equal x the enemy listed first is kept.
Enemy* GcBattle::findEnemyAtMostLeft() const {
    Enemy* best = nullptr;
    for (const auto& e : listEnemy_) {
        Enemy* enemy = e.get();
        if (enemy && (!best || enemy->transform()->position().x < best->transform()->position().x)) best = enemy;
    }
    return best;
}

// On equal x the later hero wins, because of the >= comparison. Heroes without a unit are passed
// over.
HeroBattleToon* GcBattle::findHeroAtMostRight() const {
    HeroBattleToon* best = nullptr;
    for (RHero* hero : listHero_) {
        HeroBattleToon* unit = hero->heroBattleToon();
        if (unit && (!best || unit->transform()->position().x >= best->transform()->position().x)) best = unit;
    }
    return best;
}

// Halfway between the two front lines: a hero at 2 and an enemy at 6 give 4.
float GcBattle::findCenterBattlePosX() const {
    const HeroBattleToon* hero = findHeroAtMostRight();
    const Enemy* enemy = findEnemyAtMostLeft();
    if (!hero || !enemy) return kEmptyX;
    return (hero->transform()->position().x + enemy->transform()->position().x) / 2;
}

Enemy* GcBattle::getRandomEnemy() const {
    std::vector<Enemy*> live;
    for (const auto& e : listEnemy_)
        if (Enemy* enemy = e.get()) live.push_back(enemy);
    if (live.empty()) return nullptr;
    return live[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(live.size())))];
}

// Clears out references to destroyed enemies along the way. It does not judge the battle, and
// update will not notice the change either, so a removal that could decide the battle needs its
// own call to checkWinBattle.
void GcBattle::removeEnemyToList(Enemy* enemy) {
    std::erase_if(listEnemy_, [enemy](const engine::Ref<Enemy>& e) { return !e || e.get() == enemy; });
}

// Takes the hero out of the fight only; it stays in the player's party. handlingBattleWin later
// reads its absence from this list as having fallen.
void GcBattle::removeHeroToList(RHero* hero) { std::erase(listHero_, hero); }

// ---- Events ----

void GcBattle::onEnable() {
    // Paired with onDisable, so a disabled controller is not told of deaths.
    EventRegister::StartEventListener<OnEnemyDieEvent>(this);
    EventRegister::StartEventListener<OnHeroDieEvent>(this);
}

void GcBattle::onDisable() {
    EventRegister::StopEventListener<OnEnemyDieEvent>(this);
    EventRegister::StopEventListener<OnHeroDieEvent>(this);
}

// The count feeds the dark maze's HUD; checkWinBattle goes by the enemy list and spawnedCount_
// instead.
void GcBattle::OnEvent(OnEnemyDieEvent) {
    if (dungeonType_ != DungeonType::DarkMaze) return;
    ++deadEnemyCount_;
    if (UiBattle* ui = hud()) ui->setTextNumberDeadEnemies(deadEnemyCount_, kDarkMazeEnemies);
}

void GcBattle::OnEvent(OnHeroDieEvent) {}

void GcBattle::update() {
    // An enemy destroyed while listed (its scene or pool gone) never dies in battle: it leaves here, and the
    // battle is judged again without it.
    const std::size_t before = listEnemy_.size();
    std::erase_if(listEnemy_, [](const engine::Ref<Enemy>& e) { return !e; });
    if (listEnemy_.size() != before) checkWinBattle();
    keepSpacing();
}

// Parts units that crowd each other, each frame of an unpaused battle. Heroes get up to two
// passes, one for the units and one for their drawn figures; enemies get the figure pass only.
void GcBattle::keepSpacing() {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    if (gamePhase_ != GamePhase::Defense || !run || run->isPaused()) return;
    // Dungeon heroes stand in holders that keep their own draw order; their line is left as placed.
    if (dungeonType_ == DungeonType::None) {
        // One buffer serves both sides and keeps its capacity between frames. The hero passes must
        // be finished before the enemies clear and refill it.
        std::vector<BattleSpacing::Member>& heroes = spacingSide_;
        heroes.clear();
        for (RHero* hero : listHero_)
            if (HeroBattleToon* unit = hero ? hero->heroBattleToon() : nullptr; unit && unit->isAlive)
                heroes.push_back({unit->transform(), unit->figureBreadth, spacingReach(unit),
                                  unit->standing() && !unit->listEnemyInRange().empty()});
        heroSpacing_.step(heroes, run->deltaTime(),
                          [](engine::Transform* unit, float y) { setFigureOrder(unit, heroSortingOrder(y)); });
        if (spreadHeroFigures) {
            // The same members go through again with the drawn breadth as both size and reach.
            // This pass sets the figure's lift, and because it runs second its draw order replaces
            // the one from the first pass.
            for (BattleSpacing::Member& m : heroes)
                if (HeroBattleToon* unit = m.unit->gameObject()->getComponent<HeroBattleToon>()) m.breadth = m.reach = unit->drawnBreadth;
            heroFigureSpacing_.step(heroes, run->deltaTime(), [this](engine::Transform* unit, float y) {
                HeroBattleToon* hero = unit->gameObject()->getComponent<HeroBattleToon>();
                if (!hero) return;
                hero->setFigureLift(heroFigureSpacing_.liftOf(unit));
                setFigureOrder(hero, heroSortingOrder(y));
            });
        }
    }
    if (!spreadEnemyFigures) return;
    // Enemies walk along the battle line only and their points are what ranges, blasts and shots see, so
    // only their figures part; a figure strays no more than its breadth, so shots still land by it. A figure
    // parts while a hero is in reach, also between attacks and through the slide back after a hit: a minion's
    // fight is over in a few of them.
    std::vector<BattleSpacing::Member>& enemies = spacingSide_;
    enemies.clear();
    for (const auto& e : listEnemy_)
        if (Enemy* enemy = e.get(); enemy && enemy->isAlive)
            enemies.push_back({enemy->transform(), enemy->drawnBreadth, enemy->drawnBreadth,
                               !enemy->listHeroInRange().empty()});
    enemySpacing_.step(enemies, run->deltaTime(), [this](engine::Transform* unit, float y) {
        Enemy* enemy = unit->gameObject()->getComponent<Enemy>();
        if (!enemy) return;
        enemy->setFigureLift(enemySpacing_.liftOf(unit));
        setFigureOrder(enemy, enemySortingOrder(y));
    });
}

// ---- Outcome ----

void GcBattle::checkWinBattle() {
    // Heroes are checked before enemies, so when both sides are gone at once the battle is lost.
    if (gamePhase_ != GamePhase::Defense) return;
    if (!doesHeroExist()) {
        endBattle(false);
        return;
    }
    // A main enemy destroyed with its object counts as fallen.
    Enemy* main = mainEnemy_.get();
    // With no main enemy set this is true and doesEnemyExist alone decides. With one set, its fall
    // makes this false and wins the battle at once, even while minions still stand.
    const bool mainStanding = mainEnemy_.isNull() || (main && main->isAlive);
    if (mainStanding && doesEnemyExist()) return;
    endBattle(true);
}

// Each unit's routines are stopped before its closing animation starts, so that an action still
// under way cannot play over it.
void GcBattle::playEndBattleAnimations(bool isWin) {
    for (const auto& e : listEnemy_) {
        Enemy* enemy = e.get();
        if (!enemy) continue;
        enemy->stopAllRoutines();
        if (enemy->spineAnimation) {
            if (isWin) enemy->spineAnimation->playAnimStun({});
            else enemy->spineAnimation->playAnimWin();
        }
    }
    for (RHero* hero : listHero_) {
        HeroBattleToon* unit = hero->heroBattleToon();
        if (!unit) continue;
        unit->stopAllRoutines();
        if (unit->spineAnimation) {
            if (isWin) unit->spineAnimation->playAnimWin();
            else unit->spineAnimation->playAnimStun({});
        }
    }
}

// The single place where an outcome is set. A timer, a last hero's fall and a last enemy's fall
// may all lead here; the phase changes before anything else is called, so the first one counts and
// later calls return.
void GcBattle::endBattle(bool isWin) {
    if (gamePhase_ != GamePhase::Defense) return;
    gamePhase_ = GamePhase::Ended;
    battleResult_ = isWin ? GameResult::Win : GameResult::Lose;
    if (BattleCameraController* camera = BattleCameraController::instance()) camera->stopAllRoutines();
    playEndBattleAnimations(isWin);
    if (dungeonType_ == DungeonType::None) {
        startRoutine(delayedBoardEnd(this, isWin));
        return;
    }
    // Stopped so that no further wave arrives behind the result popup.
    if (dungeonWaveRoutine_) stopRoutine(dungeonWaveRoutine_);
    dungeonWaveRoutine_ = {};
    std::vector<std::shared_ptr<RHero>> alive;
    // The popup receives shared ownership, so these heroes stay valid whatever happens to the
    // battle's own list of plain pointers.
    for (RHero* hero : listHero_)
        if (hero && hero->hp > 0) alive.push_back(hero->shared_from_this());
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showPopupResultDungeon(level_, dungeonType_, isWin, std::move(alive));
}

// Leaves kEndDelay seconds for the closing animations before the board takes over.
engine::Routine GcBattle::delayedBoardEnd(GcBattle* self, bool isWin) {
    co_await engine::seconds(kEndDelay);
    self->finishBoardBattle(isWin);
}

void GcBattle::finishBoardBattle(bool isWin) {
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    MetaBattleEvent* events = MetaBattleEvent::instance();
    const bool battleEvent = events && events->isBattleEvent();
    const IStageProgress* map = stageProgress();
    Enemy* main = mainEnemy_.get();
    // The boss of the last round ends the run directly, won or lost, without a return to the
    // board. Battle events and the two special battle types are excluded, even when they bring a
    // boss.
    const bool finalBoss = battleType_ == BattleType::None && !battleEvent && map && map->isLastRound() &&
                           mainEnemy_ && ((main && main->enemyAsset() && main->enemyAsset()->id > 1000) || enemyId_ > 1000);
    if (finalBoss && run) {
        run->endGame(isWin ? GameResult::Win : GameResult::Lose);
        return;
    }
    // A win is handled at the moment of the switch, a loss before it; handlingBattleLose asks for
    // the switch itself.
    if (isWin) {
        engine::Ref<GcBattle> self(this);
        // At the switch the unload is only asked for: the controller is still there to hand the win over.
        switchBackToBoard([self] {
            if (GcBattle* battle = self.get()) battle->handlingBattleWin();
        });
    } else {
        handlingBattleLose();
    }
}

void GcBattle::switchBackToBoard(std::function<void()> onSwitch) {
    SceneTransition::backActiveToScene(boardSceneName(), SceneTransition::SCENE_BATTLE, std::move(onSwitch));
}

void GcBattle::queueVictory(int multiplier, bool isCanvasGlobal) {
    // Copied into a local because the queued closure may run after this controller has been
    // unloaded with its scene.
    auto callback = callback_;
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) {
        if (callback) callback();
        return;
    }
    // The victory window runs the continuation, once, when its rewards are in (see showPopupVictory).
    queue->addPopupToQueue([callback, multiplier, isCanvasGlobal]() -> Popup* {
        // Without the global canvas no window will run the continuation, so it is called here and
        // a null popup is returned.
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (canvas) return canvas->showPopupVictory(callback, isCanvasGlobal, multiplier);
        if (callback) callback();
        return nullptr;
    }, false);
}

// Four outcomes in order of precedence: battle event, FightForSurvival, DefensiveCombat and
// ordinary battle. Only the ordinary one changes the party and counts towards quests and
// achievements.
void GcBattle::handlingBattleWin() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (events && events->isBattleEvent()) {
        events->resetHeroHp();
        events->resetCountFight();
        if (queue) {
            queue->addPopupToQueue([]() -> Popup* {
                CanvasGlobal* canvas = CanvasGlobal::instance();
                return canvas ? canvas->showPopupNamed("PopupRewardBattleBossWorld") : nullptr;
            }, false);
            // Queued behind the reward popup so that the die wakes in its turn. The runner must
            // call done to report that it has finished.
            queue->addRunnerToQueue(std::make_shared<ActionRunner>([](ActionRunner::OnComplete done) {
                activateDice();
                if (done) done();
            }));
        } else {
            activateDice();
        }
        return;
    }
    if (battleType_ == BattleType::FightForSurvival) {
        handlingWinFightForSurvival();
        return;
    }
    if (battleType_ == BattleType::DefensiveCombat) {
        if (events) events->resetHeroHp();
        queueVictory(1, false);
        return;
    }
    // Splits the party by who is still in listHero_: with A, B, C in the party and A, C listed, B
    // has fallen. The fallen are held by shared pointer because updateListHero drops them from the
    // party. That call waits until the loop is over, as the loop walks the very list it replaces.
    std::vector<RHero*> survivors;
    std::vector<std::shared_ptr<RHero>> fallen;
    if (Player* p = player()) {
        for (const auto& hero : p->listHero) {
            const bool stood = std::find(listHero_.begin(), listHero_.end(), hero.get()) != listHero_.end();
            if (stood) survivors.push_back(hero.get());
            else fallen.push_back(hero);
        }
        // The fallen leave the party now; the revival window holds them until one is revived.
        p->updateListHero(survivors);
        // Queued ahead of the revival window, so the victory comes first.
        queueVictory(1, false);
        if (!fallen.empty() && queue)
            queue->addPopupToQueue([fallen]() -> Popup* { return openMecenaryRevival(fallen); }, false);
    } else {
        queueVictory(1, false);
    }
    // Sorted by the id the battle was started with: 1001 counts as a boss, 101 to 1000 as an
    // elite, and 100 or less as neither.
    if (enemyId_ > 1000) {
        AchievementHelper::increasingValue(AchievementType::KillBoss, 1);
        QuestHelper::countStepForQuest(TimedRewardId::QdDefeatBoss, 1);
    } else if (enemyId_ >= 101) {
        AchievementHelper::increasingValue(AchievementType::KillElite, 1);
        QuestHelper::countStepForQuest(TimedRewardId::QdDefeatElite, 1);
    }
}

void GcBattle::handlingWinFightForSurvival() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    int wave = 0;
    if (events) {
        // The wave is advanced before it is read, so the reward goes by the updated number.
        // Without the event object the wave stays 0 and earns the plain victory.
        events->updateCurrentWave();
        wave = events->currentWaveSurvival();
        events->resetHeroHp();
    }
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (wave == 5 || wave == 10) {
        // The claim of the wave's cards, drawn when its turn comes.
        if (queue)
            queue->addRunnerToQueue(std::make_shared<ActionRunner>([wave](ActionRunner::OnComplete done) {
                grantSurvivalWaveReward(wave, done);
            }));
    } else {
        // Whole-number division sets the multiplier: waves up to 6 give 1, 7 and 8 give 2, 9 gives
        // 3, 12 gives 4. Waves 5 and 10 grant cards instead and do not come here.
        queueVictory(wave < 7 ? 1 : wave / 3, true);
    }
    if (queue) {
        queue->addPopupToQueue([]() -> Popup* {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            return canvas ? canvas->showPopupNamed("PopupFightForSurvival") : nullptr;
        }, false);
        queue->addRunnerToQueue(std::make_shared<ActionRunner>([](ActionRunner::OnComplete done) {
            activateDice();
            if (done) done();
        }));
    }
}

void GcBattle::handlingBattleLose() {
    MetaBattleEvent* events = MetaBattleEvent::instance();
    GcQuorl* run = partner<GcQuorl>("GcBattle");
    if (events && events->isBattleEvent()) {
        // The remaining hp is kept for the next attempt, where spawnEnemy takes it up. If the main
        // enemy's object is gone, the stored value is left as it was.
        if (Enemy* main = mainEnemy_.get()) events->setHpEnemyNextFight(main->hp);
        events->resetHeroHp();
    } else if (battleType_ == BattleType::DefensiveCombat || battleType_ == BattleType::FightForSurvival) {
        if (events) events->resetHeroHp();
        // On the run's controller: this scene is gone by then.
        if (run)
            run->wait(kLoseHpDelay, [] {
                // Both objects are looked up when the delay has passed, not captured now, since
                // either may have changed or gone by then.
                if (MetaBattleEvent* e = MetaBattleEvent::instance()) e->updateHpThenLose();
                if (CanvasGlobal* canvas = CanvasGlobal::instance())
                    canvas->showToast(engine::Texts::get("battle.lost.toast"), 2.0f);
                OnUpdateHpAllHero::trigger(false);
            });
    } else if (run) {
        // Ends the run before the switch is asked for, so that activateDice can find the result
        // and leave the die still.
        run->endGame(GameResult::Lose);
    }
    // Every kind of loss that comes this way returns to the board, with the die's request made at
    // the switch.
    switchBackToBoard(activateDice);
}

}  // namespace game
