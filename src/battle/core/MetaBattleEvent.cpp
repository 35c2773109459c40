/*
 * Carries party hp and boss-world state from one battle to the next. Hp is cached per hero by
 * checkIsBattleEvent or cacheHpHero, which must come before resetHeroHp or updateHpThenLose, since
 * those two work from the cache. Ticket events change the count and decide whether the button
 * shows; a click queues the popup and, behind it, a request about the dice.
 */
#include "src/battle/core/MetaBattleEvent.h"

#include <algorithm>
#include <string>

#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/events/UpwardRequests.h"
#include "src/core/registries/Partner.h"
#include "src/data/stages/StageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

namespace {
Player* party() {
    GcQuorl* run = partner<GcQuorl>("MetaBattleEvent");
    return run ? run->player() : nullptr;
}
}  // namespace

// Tickets are counted only while this component is enabled.
void MetaBattleEvent::onEnable() { EventRegister::StartEventListener<OnUpdateTicketFightLeft>(this); }
void MetaBattleEvent::onDisable() { EventRegister::StopEventListener<OnUpdateTicketFightLeft>(this); }

// The cache is renewed for ordinary battles too, not just when the flag is true.
void MetaBattleEvent::checkIsBattleEvent(bool isBattleEvent) {
    isBattleEvent_ = isBattleEvent;
    cacheHpHero();
}

void MetaBattleEvent::cacheHpHero() {
    // Cleared even when there is no party, so hp from an earlier battle is never restored by
    // mistake.
    mapHeroHp_.clear();
    if (Player* player = party())
        for (const auto& hero : player->listHero) mapHeroHp_[hero.get()] = hero->hp;
}

float MetaBattleEvent::getMapHeroHp(const RHero* hero) const {
    // A hero without an entry gives 0, the same answer as one cached at 0 hp.
    auto it = mapHeroHp_.find(hero);
    return it == mapHeroHp_.end() ? 0.0f : it->second;
}

template <class Extra>
void MetaBattleEvent::moveToCached(Extra extra) {
    Player* player = party();
    if (!player) return;
    for (const auto& hero : player->listHero) {
        auto it = mapHeroHp_.find(hero.get());
        // A hero that joined after the caching has nothing to go back to.
        if (it == mapHeroHp_.end()) continue;
        // The amount passed is a change, not a new value: cached 80 and now 50 gives +30 when
        // extra is 0.
        hero->updateHp(it->second - hero->hp + extra(hero->hp));
    }
}

void MetaBattleEvent::resetHeroHp() {
    moveToCached([](float) { return 0.0f; });
}

void MetaBattleEvent::updateHpThenLose() {
    // The 30% is taken from the hp at the time of the call, not from the cached hp: cached 100 and
    // now 50 gives 50 - 15 = +35, so 85. A hero at 0 pays nothing.
    moveToCached([](float current) { return -0.3f * current; });
}

float MetaBattleEvent::getMaxHpEnemy() {
    // Stages below 1 count as 1. Stage 1 gives 2.0 * 20000 = 40000, stage 3 gives 3.06 * 20000 =
    // 61200.
    const int stage = std::max(StageHelper::currentStageIndex(), 1);
    maxHpEnemy_ = (2.0f + 0.53f * static_cast<float>(stage - 1)) * BASE_MAX_HP_BOSS_WORLD;
    return maxHpEnemy_;
}

float MetaBattleEvent::setHpEnemyNextFight(float value) {
    hpNextFight_ = value;
    return value;
}

void MetaBattleEvent::resetCountFight() {
    // With the flag off, later ticket events keep the button hidden whatever the count; the
    // tickets themselves are left alone.
    isBossWorldOpen_ = false;
    checkShowUIButtonBossWorld(false);
    countFightSacrifice_ = 0;
}

void MetaBattleEvent::checkShowUIButtonBossWorld(bool isActive) {
    if (engine::Transform* c = container.get()) c->gameObject()->setActive(isActive);
}

void MetaBattleEvent::setInteracableButtonShowPopup(bool interactable) {
    if (engine::Button* b = buttonShowPopup.get()) b->setInteractable(interactable);
}

void MetaBattleEvent::onClickUIButtonBossWorld() {
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    if (!queue) return;
    // The canvas is looked up when the queue runs this, not at the click.
    queue->addPopupToQueue([]() -> Popup* {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        return canvas ? canvas->showPopupNamed("PopupBattleBossWorld") : nullptr;
    }, false);
    // After the popup closes: a fight keeps the die locked until the battle is back.
    engine::Ref<MetaBattleEvent> self(this);
    queue->addRunnerToQueue(std::make_shared<ActionRunner>([self](ActionRunner::OnComplete done) {
        if (MetaBattleEvent* meta = self.get())
            DiceRaycastRequest::trigger(meta->reenableDiceOnClose);
        // Completion is reported even if this object is gone by then, so the runner still
        // finishes.
        if (done) done();
    }));
}

void MetaBattleEvent::OnEvent(OnUpdateTicketFightLeft e) {
    ticketFightLeft_ += e.amount;
    // Both conditions must hold: from the starting count of 1, an amount of -1 gives 0 and hides
    // the button.
    checkShowUIButtonBossWorld(ticketFightLeft_ >= 1 && isBossWorldOpen_);
    if (engine::Text* t = textCountTicket.get()) t->setText(std::to_string(ticketFightLeft_));
}

}  // namespace game
