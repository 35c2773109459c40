// The hero unit's reactions to the run's magic cards, each card held alone at a chosen value.
#include <gtest/gtest.h>

#include <memory>

#include "src/battle/GcBattle.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"
#include "src/data/design/CardAssets.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

// Tests call startAndSettle first, then hold for the cards, then startBattle, so that effects
// applied at the start of a battle find their card. One test holds its card in mid-battle on
// purpose.
class MagicCardReaction : public testing::BoardFixture {
protected:
    // The buff entry receives only a raw pointer, so the fixture keeps the asset alive in cards.
    // Moving the unique_ptr there leaves the asset's address unchanged.
    void hold(MagicCardId id, float value) {
        auto asset = std::make_unique<MagicCardAsset>();
        asset->cardId = id;
        asset->valueIncrement.listValue.push_back(ValueIncrement(value, false, 0, 1));
        player->addMagicCard(MagicCardBuffEntry(asset.get(), 1));
        cards.push_back(std::move(asset));
    }
    // The first hero's unit in a battle against a boss that cannot be beaten quickly.
    HeroBattleToon* startBattle() {
        GcBattle::fight(1001, {}, false, GcBattle::BATTLE_DURATION, BattleType::None);
        // Steps until the battle is in play, for at most 240 frames. Without a battle the helper
        // returns null, which each test asserts on before using the hero.
        for (int i = 0; i < 240 && !(GcBattle::instance() && GcBattle::instance()->isPlay()); ++i) step();
        return GcBattle::instance() ? player->listHero.front()->heroBattleToon() : nullptr;
    }
    // No attacker, element or effect goes with the hit, so the tests can expect the plain number
    // to come off the hp.
    static void hit(Character* unit, double damage) {
        unit->takeDamage(nullptr, DamageInfo::make(damage, Elemental::None), EffectType::None);
    }
    std::vector<std::unique_ptr<MagicCardAsset>> cards;
};

TEST_F(MagicCardReaction, TheStartShieldTurnsAwayEveryHitForItsSeconds) {
    startAndSettle(true, {8});
    hold(MagicCardId::InvincibleDuration, 2);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    const float hp = hero->rHero()->hp;
    hit(hero, 100);
    EXPECT_EQ(hero->rHero()->hp, hp);
    // Just past the card's 2 seconds.
    stepSeconds(2.1);
    // Read afresh, because the battle ran on during those steps and the boss may have hurt the
    // hero.
    const float later = hero->rHero()->hp;
    hit(hero, 100);
    EXPECT_EQ(hero->rHero()->hp, later - 100);
}

TEST_F(MagicCardReaction, AReviveSavesAHeroOnceWhicheverCardsAreHeld) {
    startAndSettle(true, {8});
    hold(MagicCardId::ReviveRare, 0.5f);
    hold(MagicCardId::ReviveEpic, 0.8f);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    int deaths = 0;
    // Counts death events into a local of the test. The listener lives on the stack and has to be
    // removed before the test returns; only EXPECT checks stand between adding and removing it, so
    // a failed check does not skip the removal.
    struct Counter : IEventListener<OnHeroDieEvent> {
        int* n;
        void OnEvent(OnHeroDieEvent) override { ++*n; }
    } counter;
    counter.n = &deaths;
    EventManager::AddListener<OnHeroDieEvent>(&counter);
    hit(hero, 1e9);
    EXPECT_TRUE(hero->isAlive);
    EXPECT_TRUE(hero->isRevived());
    // The two cards would give different hp, 0.5 or 0.8 of the maximum, so the value tells which
    // one was used.
    EXPECT_FLOAT_EQ(hero->rHero()->hp, hero->maxHp * 0.5f) << "the rare card, first in order";
    EXPECT_TRUE(hero->isEffectActivating(EffectType::Shield));
    // A revived hero stays in the battle's list and raises no death event, so listeners never take
    // it for fallen.
    EXPECT_EQ(GcBattle::instance()->listHero().size(), 1u);
    EXPECT_EQ(deaths, 0);
    // Long enough for the revive's shield to be gone; otherwise it would stop the second hit and
    // hide whether another revive happened.
    stepSeconds(3.1);
    hit(hero, 1e9);
    // The epic card was never used, yet it grants no second life.
    EXPECT_FALSE(hero->isAlive);
    EXPECT_EQ(deaths, 1);
    EventManager::RemoveListener<OnHeroDieEvent>(&counter);
}

TEST_F(MagicCardReaction, AReviveWorthNothingLetsTheHeroFall) {
    startAndSettle(true, {8});
    hold(MagicCardId::ReviveRare, 0);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    hit(hero, 1e9);
    EXPECT_FALSE(hero->isAlive) << "a hero at 0 hp behind a shield could never fall again";
    EXPECT_TRUE(GcBattle::instance()->isEnd());
}

TEST_F(MagicCardReaction, TheOneDamageCardTurnsAHitIntoOne) {
    startAndSettle(true, {8});
    // A chance of 1 makes the outcome certain, so the test does not depend on a random roll.
    hold(MagicCardId::OneDamageChanceWhenHit, 1);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    const float hp = hero->rHero()->hp;
    hit(hero, 1000);
    EXPECT_EQ(hero->rHero()->hp, hp - 1);
}

TEST_F(MagicCardReaction, TheDefenceCardRaisesDefenceOnce) {
    startAndSettle(true, {8});
    hold(MagicCardId::PercentDefPerEnemy, 0.2f);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    // A bonus of 0.2 applied twice would give 1.4 or 1.44 times the defence instead of 1.2.
    EXPECT_FLOAT_EQ(hero->defense, 1.2f * hero->heroStatus()->def());
}

TEST_F(MagicCardReaction, AttackTwiceMakesTheNextAttackDueAtOnce) {
    startAndSettle(true, {8});
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    hero->onCompleteAttack();
    const float without = hero->nextAttackAt();
    // Added after the battle began: the card has to be looked up when an attack completes, not
    // only at the start.
    hold(MagicCardId::AttackTwiceCommon, 1);
    stepSeconds(0.5);
    hero->onCompleteAttack();
    EXPECT_FLOAT_EQ(hero->nextAttackAt(), hero->gameTime());
    // Guards the check above: without the card the next attack was due at another time, so the
    // match is the card's doing.
    EXPECT_NE(without, hero->gameTime());
}

TEST_F(MagicCardReaction, InstantCooldownOnlyAfterTheFirstSkill) {
    startAndSettle(true, {8});
    hold(MagicCardId::InstantlyCooldownCommon, 1);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    const float cd = hero->currentSkillCooldown();
    hero->onCompleteSkill();
    // The expected timer is the cooldown read before the skill completed plus one full skillCD.
    EXPECT_FLOAT_EQ(hero->currentSkillTimer(), cd + hero->heroAsset()->skillCD);
    EXPECT_TRUE(hero->hasCompletedSkill());
    const float before = hero->currentSkillTimer();
    hero->onCompleteSkill();
    EXPECT_GE(hero->currentSkillTimer(), before) << "no second instant cooldown: only the charge step";
}

TEST_F(MagicCardReaction, CooldownAfterUseGivesAHeadStartOfItsShare) {
    startAndSettle(true, {8});
    // The card's value is negative, a cut in cooldown, while the head start it gives is positive:
    // -0.5 puts the timer at half the cooldown.
    hold(MagicCardId::CooldownAfterUseEpic, -0.5f);
    HeroBattleToon* hero = startBattle();
    ASSERT_NE(hero, nullptr);
    const float skillCD = hero->heroAsset()->skillCD;
    // The hero's cooldown change is a fraction of skillCD: with a skillCD of 10 and -0.2, c is 8
    // and the expected timer 4.
    const float c = skillCD + skillCD * hero->heroStatus()->skilCDPercent();
    hero->onCompleteSkill();
    EXPECT_FLOAT_EQ(hero->currentSkillTimer(), 0.5f * c);
}

}  // namespace
}  // namespace game
