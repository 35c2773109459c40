/*
 * Drives one run from scene start to result on a clock of its own. start launches runStart, which
 * prepares the run, loads the map if the scene has one to roll on, starts the clock loop and then
 * announces the run. The loop advances time_ and calls the frame actions; GameHelper's time getter
 * and the wait methods read that same time_. endGame records the result, tells the listeners and
 * leads through a pause to the delayed result window.
 */
#include "src/board/run/GcQuorl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/IStageProgress.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/stages/StageHelper.h"
#include "src/board/run/SessionRecorder.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void GcQuorl::awake() {
    SingletonBehaviour<GcQuorl>::awake();
    // GameHelper can keep the getters beyond this object's life, so they hold a Ref and test it; a
    // captured this would dangle.
    engine::Ref<GcQuorl> self(this);
    GameHelper::setTimeGetter([self] { return self ? self->time_ : 0.0f; },
                              [self] { return self ? self->deltaTime_ : 0.0f; });
}

void GcQuorl::start() { startRoutine(runStart(this)); }

const RoundAsset* GcQuorl::roundAsset() const {
    const IStageProgress* map = stageProgressOf(this);
    if (!map || !map->stageAsset()) return nullptr;
    const auto& rounds = map->stageAsset()->listRoundAsset;
    const int r = map->reachedRound();
    // A round outside the list gives null. The pointer leads into the stage's own list, so it must
    // not outlive that list.
    return r >= 0 && r < static_cast<int>(rounds.size()) ? &rounds[static_cast<std::size_t>(r)] : nullptr;
}

engine::Routine GcQuorl::runStart(GcQuorl* self) {
    self->prepareRun();
    co_await engine::nextFrame();
    if (self->hasSceneRollingDice) self->loadStageMap();
    co_await engine::seconds(0.1);
    GameHelper::calculateScreenToWorldFactor();
    GameHelper::setTimeScale(1);
    self->startRoutine(coroutineLifetime(self));
    EventManager::TriggerEvent(OnGameInitializedEvent{});
}

void GcQuorl::prepareRun() {
    mapId_ = testMap ? mapForTest : GameHelper::stageId();
    const PersistenceAsset& design = PersistenceAsset::instance();
    for (const HeroAsset& hero : design.listHero) ++mapHeroCountWithGrade_[hero.grade];
    for (const MagicCardAsset& card : design.listMagicCard) ++mapMagicCardCountWithGrade_[card.grade];
}

engine::Routine GcQuorl::coroutineLifetime(GcQuorl* self) {
    co_await engine::seconds(kClockStartDelay);
    for (;;) {
        // The loop's only suspension point; without it the loop would never give the frame back.
        co_await self->waitWhileBusy_;
        // At speed 2 a frame of 0.02 seconds moves the clock by 0.04. The frame actions run after
        // the advance and so read the new time.
        self->deltaTime_ = engine::Time::deltaTime() * GameHelper::timeScale();
        self->time_ += self->deltaTime_;
        self->onGameFrame_.forEach([](FrameAction& action) { action(); });
    }
}

engine::Routine GcQuorl::waitUntil(engine::Ref<GcQuorl> self, float seconds) {
    if (!self) co_return;
    // The end lies on the run's clock, so 3 seconds take about 1.5 real ones at speed 2. The wait
    // also ends when the run object is gone, so a waiter does not hang.
    const float end = self->time_ + seconds;
    co_await engine::until([self, end] { return !self || self->time_ > end; });
}

// Not a coroutine itself, so the routine it returns keeps a Ref rather than a raw this.
engine::Routine GcQuorl::wait(float seconds) { return waitUntil(engine::Ref<GcQuorl>(this), seconds); }

engine::Routine GcQuorl::coroutineWaitAction(GcQuorl* self, float seconds, std::function<void()> action) {
    co_await self->wait(seconds);
    if (action) action();
}

void GcQuorl::wait(float seconds, std::function<void()> action) {
    startRoutine(coroutineWaitAction(this, seconds, std::move(action)));
}

// onComplete is called once the pause is over, or once the run object is gone.
engine::Routine GcQuorl::holdThen(engine::Ref<GcQuorl> self, std::function<void()> onComplete) {
    co_await engine::whileTrue([self] { return self && self->isPaused(); });
    if (onComplete) onComplete();
}

engine::Routine GcQuorl::coroutineWait(std::function<void()> onComplete) {
    return holdThen(engine::Ref<GcQuorl>(this), std::move(onComplete));
}

// The flag does not count: one resume ends any number of pauses. It is set before the event, so
// listeners already find the run paused.
void GcQuorl::pause() {
    *paused_ = true;
    EventManager::TriggerEvent(OnGameplayPauseEvent{true});
}

void GcQuorl::resume() {
    *paused_ = false;
    EventManager::TriggerEvent(OnGameplayPauseEvent{false});
}

void GcQuorl::endGame(GameResult gameResult) {
    // Set before the event, so a listener that calls getCompletePercent after a win gets 1.
    gameResult_ = gameResult;
    if (gameResult == GameResult::Win) QuestHelper::onGameWin(GameHelper::stageId());
    EventManager::TriggerEvent(OnGameEnd{gameResult});
    showPopupResult(gameResult);
}

void GcQuorl::showPopupResult(GameResult gameResult) {
    pause();
    if (SessionRecorder* recorder = SessionRecorder::instance()) recorder->setLastGameResult(gameResult);
    StageHelper::increaseCompleteGameCount();
    ComponentExtensions::invokeDelayed(this, kResultDelay, [] {
        if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->closeCurrentPopupAndClear();
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupResult();
    });
    GameHelper::setTimeScale(1);
}

void GcQuorl::quitGame() {
    pause();
    endGame(GameResult::Lose);
}

// With 10 rounds each is worth 10: at reached round 4 with 3 of 6 tiles walked, 50 + 5 gives 0.55,
// while the same walk in round 0 gives 0.05. At round 9 the sum passes 100 and the clamp holds it
// at 1.
float GcQuorl::completeShare(int roundCount, int reachedRound, int walkedTiles, int tilesInRound) {
    if (roundCount <= 0) return 0;
    const float share = 100.0f / static_cast<float>(roundCount);
    const float walked = tilesInRound > 0 ? share * static_cast<float>(walkedTiles) / static_cast<float>(tilesInRound) : 0;
    // Past the first round the reached round counts as if it were behind the run too.
    const float value = reachedRound > 0 ? share * static_cast<float>(reachedRound + 1) + walked : walked;
    return std::clamp(value / 100.0f, 0.0f, 1.0f);
}

float GcQuorl::getCompletePercent() const {
    if (gameResult_ == GameResult::Win) return 1;
    const IStageProgress* map = stageProgressOf(this);
    if (!map) return 0;
    return completeShare(map->roundCount(), map->reachedRound(), map->reachedTileInRoundCur(), map->tilesInReachedRound());
}

Player* GcQuorl::player() const { return mainPlayer.get(); }

// The pause happens within this call. The result is empty when nothing was paused, so a caller
// must test it first: calling an empty std::function throws.
std::function<void()> MetaPopupQueueIngame::pauseRun(bool withPausing) {
    GcQuorl* run = partner<GcQuorl>("MetaPopupQueueIngame");
    if (!withPausing || !run) return {};
    run->pause();
    // The window may close as the scene unloads, after the run.
    return [paused = engine::Ref<GcQuorl>(run)] {
        if (GcQuorl* pausedRun = paused.get()) pausedRun->resume();
    };
}

}  // namespace game
