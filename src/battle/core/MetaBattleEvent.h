#pragma once
// The run's record of its special battles (the board scene's singleton, so it outlives the battle scenes):
// whether the battle being fought is a boss-world fight, the party's hp cached at a battle's start, the
// boss-world boss's hp between fights, the boss world's tickets and counters, the survival waves won, and
// the boss-world button of the board's head-up display.
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class RHero;

class MetaBattleEvent : public SingletonBehaviour<MetaBattleEvent>, public IEventListener<OnUpdateTicketFightLeft> {
public:
    static constexpr float BASE_MAX_HP_BOSS_WORLD = 20000;
    static constexpr int kBossWorldBossId = 1001;

    // Set by the scene builder; each may be absent.
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Text> textCountTicket;
    engine::Ref<engine::Button> buttonShowPopup;

    bool reenableDiceOnClose = false;

    void checkIsBattleEvent(bool isBattleEvent);
    void cacheHpHero();
    float getMapHeroHp(const RHero* hero) const;
    void resetHeroHp();
    void updateHpThenLose();
    float getMaxHpEnemy();
    float setHpEnemyNextFight(float value);
    void updateCurrentWave() { ++currentWaveSurvival_; }
    void updateCountCardRewarCanPick(int amount) { countCardCanPick_ += amount; }
    void increaseCountFightSacrifice() { ++countFightSacrifice_; }
    int getCountFightSacrifice() const { return countFightSacrifice_; }
    void resetCountFight();
    void checkShowUIButtonBossWorld(bool isActive);
    void setInteracableButtonShowPopup(bool interactable);
    void onClickUIButtonBossWorld();

    bool isBattleEvent() const { return isBattleEvent_; }
    float hpNextFight() const { return hpNextFight_; }
    int countCardCanPick() const { return countCardCanPick_; }
    int currentWaveSurvival() const { return currentWaveSurvival_; }
    int ticketFightLeft() const { return ticketFightLeft_; }
    bool isBossWorldOpen() const { return isBossWorldOpen_; }

    void OnEvent(OnUpdateTicketFightLeft e) override;
    void onEnable() override;
    void onDisable() override;

private:
    // Each party hero's hp moved by its cached hp minus its current hp, plus extra(current).
    template <class Extra>
    void moveToCached(Extra extra);

    bool isBattleEvent_ = false;
    float hpNextFight_ = 0;
    int countCardCanPick_ = 0;
    int currentWaveSurvival_ = 0;
    int countFightSacrifice_ = 0;
    int ticketFightLeft_ = 1;
    float maxHpEnemy_ = 0;
    bool isBossWorldOpen_ = true;
    std::map<const RHero*, float> mapHeroHp_;
};

}  // namespace game
