/*
 * Handles entry into a run and the values shared while it is played. Both entry checks try to
 * spend stamina or a ticket first and reach enterGame only when that was paid; enterGame starts
 * the scene change and reports the stored stage id to the quests. Speed, clock getters and screen
 * factor live in one State behind state(), while the speed boost count is kept in PlayerPrefs.
 */
#include "src/board/run/GameHelper.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
// Part of the saved format.
constexpr const char* kSpeedBoostKey = "GameHelper_SpeedBoostAppliedCount";
}  // namespace

// The stage is stored before the cost is looked up, because both the cost and enterGame read
// stageId(). Index 4 stores stage 5 and charges the cost of stage 5.
bool GameHelper::checkToEnterGameStage(int stageIndex) {
    setStageId(stageIndex + 1);
    const bool paid = StaminaHelper::tryToConsume(StaminaHelper::getStaminaCostForStage(stageId()), false);
    if (paid) enterGame();
    else if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina();
    return paid;
}

void GameHelper::enterGame() {
    SceneTransition::performSceneTransition(SceneTransition::SCENE_GAME_PLAY, engine::LoadSceneMode::Single, true, 0.5f,
                                            0.5f, 0.3f, {});
    QuestHelper::onEnterGame(stageId());
}

// The id range picks the ticket: 3100 spends one dark maze ticket, while 1500 matches no range,
// leaves paid false and spends nothing. enterGame reports the stored stage id, not the one passed
// here.
bool GameHelper::checkToEnterGameDungeon(const StageInfo& stageInfo) {
    const int id = stageInfo.stageId;
    bool paid = false;
    if (id >= 2000 && id <= 2999)
        paid = ChallengeGorgeTicketResource::tryToConsume(1);
    else if (id >= 3000 && id <= 3999)
        paid = DarkMazeTicketResource::tryToConsume(1);
    else if (id >= 4000 && id <= 4999)
        paid = BossHuntTicketResource::tryToConsume(1);
    if (paid) enterGame();
    return paid;
}

void GameHelper::setTimeScale(float value) {
    state().lastTimeScale = state().timeScale;
    state().timeScale = value;
    EventManager::TriggerEvent(OnTimeScaleChangedEvent{});
}

void GameHelper::setTimeGetter(RcGetter<float> timeGetter, RcGetter<float> deltaTimeGetter) {
    state().timeGetter = std::move(timeGetter);
    state().deltaTimeGetter = std::move(deltaTimeGetter);
}

void GameHelper::calculateScreenToWorldFactor() {
    engine::Camera* camera = engine::Camera::main();
    const int height = engine::Screen::height();
    // Without a camera or a screen height the former factor stays, and a division by zero is
    // avoided.
    if (!camera || height <= 0) return;
    // The orthographic size is half the view's height, hence the 2: size 5 on 1000 pixels gives
    // 0.01.
    state().screenToWorldFactor = 2.0f * camera->orthographicSize() / static_cast<float>(height);
}

const WeightedRandomizer<Grade>& GameHelper::summonRateDefault() {
    static const WeightedRandomizer<Grade> table({{Grade::Common, 0.70f}, {Grade::Rare, 0.20f}, {Grade::Epic, 0.05f}});
    return table;
}
const WeightedRandomizer<Grade>& GameHelper::summonRateAfterEpic() {
    static const WeightedRandomizer<Grade> table({{Grade::Common, 0.45f}, {Grade::Rare, 0.20f}, {Grade::Epic, 0.05f}});
    return table;
}
const WeightedRandomizer<Grade>& GameHelper::summonRateAfterLegendary() {
    static const WeightedRandomizer<Grade> table({{Grade::Rare, 0.70f}, {Grade::Epic, 0.15f}, {Grade::Legendary, 0.05f}});
    return table;
}
const WeightedRandomizer<Grade>& GameHelper::summonRateTower() {
    static const WeightedRandomizer<Grade> table({{Grade::Common, 0.0f}, {Grade::Rare, 0.90f}, {Grade::Epic, 0.10f}});
    return table;
}
const WeightedRandomizer<Grade>& GameHelper::summonRateBossWorld() {
    static const WeightedRandomizer<Grade> table({{Grade::Rare, 0.70f}, {Grade::Epic, 0.30f}});
    return table;
}
const WeightedRandomizer<Grade>& GameHelper::summonRateHighGrade() {
    static const WeightedRandomizer<Grade> table({{Grade::Epic, 0.90f}, {Grade::Legendary, 0.10f}});
    return table;
}

// None, Common and Rare all fall to the default table. Of the three tables chosen here only the
// first has a Legendary entry, so a roster must hold a Legendary before this path can offer one.
const WeightedRandomizer<Grade>& GameHelper::getGenericSummonRate(Grade highestGradeHero) {
    if (highestGradeHero == Grade::Legendary) return summonRateAfterLegendary();
    if (highestGradeHero == Grade::Epic) return summonRateAfterEpic();
    return summonRateDefault();
}

int GameHelper::getPrice(Grade grade) {
    switch (grade) {
        case Grade::Common: return 50;
        case Grade::Rare: return 250;
        case Grade::Epic: return 1000;
        case Grade::Legendary: return 2500;
        default: return 0;
    }
}

int GameHelper::getSpeedBoostAppliedCount() { return engine::PlayerPrefs::getInt(kSpeedBoostKey, 0); }

void GameHelper::increaseSpeedBoostAppliedCount() {
    // The tenth increase makes the boost permanent, since the count must exceed 9.
    engine::PlayerPrefs::setInt(kSpeedBoostKey, getSpeedBoostAppliedCount() + 1);
    engine::PlayerPrefs::save();
}

// The sounds' delays follow the run's speed, which is kept here, above the mixer.
float SoundManager::scaledDelay(float delay) {
    const float speed = GameHelper::timeScale();
    // At speed 2 a delay of 1 becomes 0.5; a speed of 0 or less counts as 1, so nothing is divided
    // by zero.
    return delay / (speed > 0 ? speed : 1.0f);
}

}  // namespace game
