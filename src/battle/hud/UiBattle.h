#pragma once
// The battle's head-up display: the party's and the enemy side's health bars with their totals, the battle
// timer, which is also the battle's time limit (it runs the time-out action it was given), and the level and
// dead-enemy labels of the dungeons.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiBattle : public engine::Behaviour,
                 public IEventListener<OnHeroTakeDamageEvent>,
                 public IEventListener<OnEnemyTakeDamageEvent> {
public:
    static constexpr float kTimeOutDelay = 1.0f;

    // Set by the scene builder; the last four may be absent.
    engine::Ref<engine::Slider> barHero, barEnemy;
    engine::Ref<engine::Text> textHpHero, textHpEnemy, textDuration;
    engine::Ref<engine::Text> textLevel, textNumberDeadEnemies;
    engine::Ref<engine::GameObject> frameLevel, frameNumberDeadEnemies;

    void init(float battleDuration, std::function<void()> endBattleCallback);
    void updateUi();
    void updateBattleDuration(float battleDurationBonus);
    void setValueBarHero(float value);
    void setValueBarEnemy(float value);
    void setTextLevel(int level);
    void setTextNumberDeadEnemies(int currentCount, int maxCount);
    void activateFrameLevel(bool isActive);
    void activateFrameNumberDeadEnemies(bool isActive);

    static float getTotalHpHero();
    static float getTotalHpEnemy();
    float remainingTime() const { return remainingTime_; }
    float battleDuration() const { return battleDuration_; }

    void OnEvent(OnHeroTakeDamageEvent e) override;
    void OnEvent(OnEnemyTakeDamageEvent e) override;
    void onEnable() override;
    void onDisable() override;

private:
    static engine::Routine checkDurationBattle(UiBattle* self);
    void showRemainingTime();
    // A side that had nothing at init shows an empty bar rather than a ratio of nothing.
    static float ratio(float total, float max) { return max > 0 ? total / max : 0.0f; }

    float battleDuration_ = 0;
    float remainingTime_ = 0;
    std::function<void()> endBattleCallback_;
    float maxHpHero_ = 0;
    float maxHpEnemy_ = 0;
    bool isFramesHidden_ = false;
    engine::RoutineHandle timerRoutine_;
};

}  // namespace game
