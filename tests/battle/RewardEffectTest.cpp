/*
 * Sends reward cards flying through one shared MetaShowVfxReward, steps time, and checks which
 * card flew, when it landed and how often the caller was told. The fixture settles the board and
 * has scenekit build the effects before a test runs, since the tests read the concrete cards
 * through that object. A counter raised by the completion callback is the main witness: it must
 * rise once per reward, even when the card is reused or hidden in flight.
 */
#include <gtest/gtest.h>

#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/battle/presentation/VfxBonusCard.h"
#include "src/battle/presentation/VfxHeroCard.h"
#include "src/battle/presentation/VfxMagicCard.h"
#include "src/data/design/CardAssets.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class RewardEffects : public testing::BoardFixture {
protected:
    void SetUp() override {
        startAndSettle();
        rewards = MetaShowVfxReward::instance();
        ASSERT_NE(rewards, nullptr);
        scenekit::buildRewardEffects(rewards);
    }
    // The cast reaches members of the concrete card, such as stars() or cardAsset(), and gives
    // null if a card of another type is wired.
    VfxHeroCard* hero() { return dynamic_cast<VfxHeroCard*>(rewards->heroCard.get()); }
    VfxMagicCard* magic() { return dynamic_cast<VfxMagicCard*>(rewards->magicCard.get()); }
    VfxBonusCard* bonus() { return dynamic_cast<VfxBonusCard*>(rewards->bonusCard.get()); }
    const BonusCardAsset* card(BonusCardId id) { return PersistenceAsset::instance().getBonusCard(id); }

    MetaShowVfxReward* rewards = nullptr;
};

// The flight is on frame time: it lands after its own length whether the run is paused or sped up.
TEST_F(RewardEffects, ACardLandsAtItsTargetAfterItsFlightWhateverThePauseAndTheGameSpeed) {
    const struct {
        bool paused;
        float speed;
    } rows[] = {{false, 1}, {true, 1}, {false, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "paused " << row.paused << ", speed " << row.speed);
        // Speed and pause are both undone at the end of the row, so the next row starts unpaused
        // at speed 1.
        GameHelper::setTimeScale(row.speed);
        if (row.paused) run->pause();
        int landed = 0;
        const engine::Vector3 to{300, -200, 0};
        rewards->showReward(TypeReward::BonusCard, card(BonusCardId::Gold)->id, {0, 0, 0}, to, [&] { ++landed; });
        ASSERT_TRUE(bonus()->isFlying());
        stepSeconds(VfxReward::kFlightSeconds - 0.1);
        EXPECT_EQ(landed, 0);
        // With 0.1 s of flight left the card must be within 30% of its target: for x 300 that is
        // 210 to 390.
        EXPECT_NEAR(bonus()->move->position().x, to.x, to.x * 0.3f);
        // This ends 0.05 s past the flight, since the step before it stopped 0.1 s short.
        stepSeconds(0.15);
        EXPECT_EQ(landed, 1);
        EXPECT_FALSE(bonus()->gameObject()->activeSelf());
        if (row.paused) run->resume();
        GameHelper::setTimeScale(1);
    }
}

TEST_F(RewardEffects, EachKindShowsItsOwnCardAndEveryKindPastTheMagicCardTheBonusCard) {
    const int bonusId = card(BonusCardId::Healing)->id;
    struct Case {
        TypeReward type;
        int kind;  // 0 hero, 1 magic, 2 bonus
    };
    for (const Case& c : {Case{TypeReward::HeroCard, 0}, Case{TypeReward::MagicCard, 1},
                          Case{TypeReward::BonusCard, 2}, Case{TypeReward::Skeleton, 2},
                          Case{TypeReward::Chest, 2}, Case{TypeReward::Trap, 2},
                          Case{TypeReward::TicketBossWorld, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Hero and magic rows take an id from their own asset list; the other rows, Skeleton and
        // Chest included, carry a bonus card's id.
        const int id = c.kind == 0   ? PersistenceAsset::instance().listHero.back().id
                       : c.kind == 1 ? PersistenceAsset::instance().listMagicCard.front().id
                                     : bonusId;
        rewards->showReward(c.type, id, {0, 0, 0}, {0, 0, 0}, nullptr);
        // All three cards are asked, so a reward that also starts a second card fails.
        EXPECT_EQ(hero()->isFlying(), c.kind == 0);
        EXPECT_EQ(magic()->isFlying(), c.kind == 1);
        EXPECT_EQ(bonus()->isFlying(), c.kind == 2);
        if (c.kind == 2) {
            EXPECT_EQ(bonus()->cardAsset(), card(BonusCardId::Healing));
        }
        // The card must land before the next row, or the isFlying checks there would still see it
        // in the air.
        stepSeconds(VfxReward::kFlightSeconds + 0.1);
    }
}

TEST_F(RewardEffects, AHeroCardShowsTheStarsOfTheRunsHeroAndOneForAStranger) {
    const RHero& member = *player->listHero.front();
    rewards->showReward(TypeReward::HeroCard, member.id(), {}, {}, nullptr);
    EXPECT_EQ(hero()->stars(), member.star);
    // Ends as the last hero asset that the party does not hold.
    int stranger = 0;
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero) {
        bool held = false;
        for (const auto& h : player->listHero) held = held || h->id() == asset.id;
        if (!held) stranger = asset.id;
    }
    rewards->showReward(TypeReward::HeroCard, stranger, {}, {}, nullptr);
    EXPECT_EQ(hero()->stars(), 1);
    ASSERT_GE(hero()->listStar.size(), 2u);
    EXPECT_TRUE(hero()->listStar[0]->gameObject()->activeSelf());
    EXPECT_FALSE(hero()->listStar[1]->gameObject()->activeSelf());
}

TEST_F(RewardEffects, NoRewardIsDroppedByAReusedOrHiddenEffect) {
    int first = 0, second = 0;
    rewards->showReward(TypeReward::BonusCard, card(BonusCardId::Gold)->id, {}, {}, [&] { ++first; });
    stepSeconds(0.5);
    // Trap flies on the same bonus card as the first reward, so taking the card over must tell the
    // first caller at once, with no time stepped.
    rewards->showReward(TypeReward::Trap, card(BonusCardId::Revival)->id, {}, {}, [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Switching the card off in flight must settle the pending reward on the spot.
    bonus()->gameObject()->setActive(false);
    EXPECT_EQ(second, 1);
    // A whole flight later neither count has moved, so no callback is called twice.
    stepSeconds(VfxReward::kFlightSeconds + 0.1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace game
