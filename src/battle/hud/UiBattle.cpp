/*
 * Draws both sides' health as shares of the totals measured in init, and counts the battle down in
 * a routine. Damage events redraw only the side that was hit, by summing its hp again, so no
 * running total can drift. The routine alone lowers the remaining time; updateBattleDuration may
 * raise it while the routine runs. Once time is up or the battle is over, the routine waits a
 * short delay and then decides whether to run the time-out callback.
 */
#include "src/battle/hud/UiBattle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/resources/TextTable.h"
#include "src/battle/GcBattle.h"
#include "src/battle/enemies/Enemy.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"

namespace game {

namespace {
void setText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->setText(std::move(value));
}
}  // namespace

float UiBattle::getTotalHpHero() {
    GcBattle* battle = GcBattle::instance();
    float total = 0;
    if (battle)
        for (const RHero* hero : battle->listHero()) total += hero->hp;
    return total;
}

float UiBattle::getTotalHpEnemy() {
    GcBattle* battle = GcBattle::instance();
    if (!battle) return 0;
    // With battle type None and a main enemy, that enemy's hp alone is the total; otherwise the
    // listed enemies that still exist are added up.
    if (Enemy* main = battle->mainEnemy(); main && battle->battleType() == BattleType::None) return main->hp;
    float total = 0;
    for (const auto& e : battle->listEnemy())
        if (const Enemy* enemy = e.get()) total += enemy->hp;
    return total;
}

// The battle's heroes and enemies must be listed before this call, because their hp at this moment
// becomes the full bar. The two dungeon frames are hidden on the first call only, so a later init
// leaves them as they were set.
void UiBattle::init(float battleDuration, std::function<void()> endBattleCallback) {
    battleDuration_ = battleDuration;
    remainingTime_ = battleDuration;
    endBattleCallback_ = std::move(endBattleCallback);
    maxHpHero_ = getTotalHpHero();
    maxHpEnemy_ = getTotalHpEnemy();
    if (!isFramesHidden_) {
        isFramesHidden_ = true;
        activateFrameLevel(false);
        activateFrameNumberDeadEnemies(false);
    }
    updateUi();
}

void UiBattle::updateUi() {
    setValueBarHero(ratio(getTotalHpHero(), maxHpHero_));
    setValueBarEnemy(ratio(getTotalHpEnemy(), maxHpEnemy_));
    // The old countdown is stopped first; two running at once would each subtract the frame time
    // and the clock would run at double speed.
    if (timerRoutine_) stopRoutine(timerRoutine_);
    timerRoutine_ = startRoutine(checkDurationBattle(this));
}

engine::Routine UiBattle::checkDurationBattle(UiBattle* self) {
    auto ended = [] {
        GcBattle* battle = GcBattle::instance();
        return !battle || battle->isEnd();
    };
    while (self->remainingTime_ > 0 && !ended()) {
        GcQuorl* run = partner<GcQuorl>("UiBattle");
        if (run) co_await run->waitWhileBusy();
        else co_await engine::nextFrame();
        self->remainingTime_ -= GameHelper::deltaTime();
        // Rounding up keeps 1 on the label while 0.2 seconds are left, so 0 shows only when the
        // time is really up.
        setText(self->textDuration, std::to_string(static_cast<int>(std::ceil(self->remainingTime_))));
    }
    self->showRemainingTime();
    co_await engine::seconds(kTimeOutDelay);
    // A battle that ended by itself still has time left here, so the callback runs for a time-out
    // only.
    if (self->remainingTime_ <= 0 && self->endBattleCallback_) self->endBattleCallback_();
}

void UiBattle::showRemainingTime() {
    const std::string_view affix = display::NumberFormat::kEmptyAffix;
    // The last frame can push the time slightly below zero; the cast and the lower bound keep the
    // label at 0.
    setText(textDuration, display::NumberFormat::formatNumber(std::max(0, static_cast<int>(remainingTime_)), affix, affix));
}

void UiBattle::updateBattleDuration(float battleDurationBonus) {
    // A bonus never lifts the clock above the starting duration: with 25 of 30 seconds left, a
    // bonus of 10 gives 30, not 35.
    remainingTime_ = std::min(remainingTime_ + battleDurationBonus, battleDuration_);
    showRemainingTime();
}

void UiBattle::setValueBarHero(float value) {
    if (engine::Slider* s = barHero.get()) s->setValue(value);
    // The value is a share from ratio, turned back into hp here: 50 left of 200 arrives as 0.25
    // and reads 50. Fractions are cut off.
    setText(textHpHero, std::to_string(static_cast<long long>(maxHpHero_ * value)));
}

void UiBattle::setValueBarEnemy(float value) {
    if (engine::Slider* s = barEnemy.get()) s->setValue(value);
    setText(textHpEnemy, std::to_string(static_cast<long long>(maxHpEnemy_ * value)));
}

void UiBattle::setTextLevel(int level) {
    setText(textLevel, CommonUtils::FormatString(engine::Texts::get("battle.level"), level));
}

void UiBattle::setTextNumberDeadEnemies(int currentCount, int maxCount) {
    setText(textNumberDeadEnemies, CommonUtils::FormatString(engine::Texts::get("battle.dead.enemies"), currentCount, maxCount));
}

void UiBattle::activateFrameLevel(bool isActive) {
    if (engine::GameObject* f = frameLevel.get()) f->setActive(isActive);
}

void UiBattle::activateFrameNumberDeadEnemies(bool isActive) {
    if (engine::GameObject* f = frameNumberDeadEnemies.get()) f->setActive(isActive);
}

void UiBattle::onEnable() {
    EventRegister::StartEventListener<OnHeroTakeDamageEvent>(this);
    EventRegister::StartEventListener<OnEnemyTakeDamageEvent>(this);
}

void UiBattle::onDisable() {
    EventRegister::StopEventListener<OnHeroTakeDamageEvent>(this);
    EventRegister::StopEventListener<OnEnemyTakeDamageEvent>(this);
}

void UiBattle::OnEvent(OnHeroTakeDamageEvent) { setValueBarHero(ratio(getTotalHpHero(), maxHpHero_)); }
void UiBattle::OnEvent(OnEnemyTakeDamageEvent) { setValueBarEnemy(ratio(getTotalHpEnemy(), maxHpEnemy_)); }

}  // namespace game
