/*
 * Spins the gold wheel from its opening to its pay-out and compares the drawn slot, the resting
 * angle and what the run player received. The fixture opens the window with an action that counts
 * its calls, so a test can tell an ending that runs the action from one that skips it. Outcome
 * tests seed the random generator just before the spin, which ties each seed to one slot. The rest
 * cover the refill bought with an ad, the second spin that closes the window, and leaving by the
 * close button or the back key.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/board/player/RHero.h"
#include "src/events/wheels/GoldSpinRewardTable.h"
#include "src/events/wheels/ILvItemGoldSpin.h"
#include "src/events/wheels/ItemHero.h"
#include "src/events/wheels/ItemMagic.h"
#include "src/events/wheels/PopupWheelGoldSpin.h"
#include "src/events/wheels/WheelMath.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class GoldSpin : public testing::WheelFixture {
protected:
    // The action handed over in setData only counts, and the counter belongs to the test, so it
    // adds up over several spins or windows opened in one test.
    PopupWheelGoldSpin* open() {
        auto* wheel = CanvasGlobal::instance()->showPopup<PopupWheelGoldSpin>();
        wheel->setData([this] { ++callbacks; });
        step();
        return wheel;
    }
    // Long enough for the longest spin (five turns and seven slices) and its settle.
    void spinToRest(PopupWheelGoldSpin* wheel) {
        wheel->onClickButttonSpin();
        stepSeconds(5.5);
    }
    // True when the slot's reward reached the run player.
    bool paid(ILvItemGoldSpin* cell, int coinsBefore, int gemsBefore) {
        // Gold and diamonds are compared with the amounts read before the spin: 500 coins and a
        // cell worth 200 must give exactly 700. A hero or card has no such amount, so the player
        // must hold the very one the cell shows.
        switch (cell->reward) {
            case RewardTypeInGame::Gold: return player->coin() == coinsBefore + cell->value;
            case RewardTypeInGame::Diamond: return player->currencyDiamondInt() == gemsBefore + cell->value;
            case RewardTypeInGame::Hero: {
                auto* hero = dynamic_cast<ItemHero*>(cell);
                return hero && hero->hero && player->getHero(hero->hero->heroAsset->id) != nullptr;
            }
            case RewardTypeInGame::MagicCard: {
                auto* card = dynamic_cast<ItemMagic*>(cell);
                return card && card->starHolder && player->getHeldCard(card->starHolder->magicCardAsset) != nullptr;
            }
            default: return false;
        }
    }

    int callbacks = 0;
};

// The landing is the slot times 45 degrees, as eight slices share the full turn: slot 3 rests at
// 135, slot 7 at 315.
struct GoldSpinRow {
    std::uint32_t seed;
    int slot;
    float landing;
    RewardTypeInGame pays;
};
class GoldSpinOutcome : public GoldSpin, public ::testing::WithParamInterface<GoldSpinRow> {};

TEST_P(GoldSpinOutcome, LandsOnTheDrawnSliceAndPaysIt) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    ASSERT_EQ(wheel->items.size(), GoldSpinRewardTable::kSlices.size());
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    // Seeded after the window has opened, so that random numbers used while opening cannot shift
    // the spin's draw and break the table of seeds.
    engine::Random::initState(GetParam().seed);
    spinToRest(wheel);
    ASSERT_FALSE(wheel->isSpinning());
    EXPECT_EQ(wheel->drawnSlot(), GetParam().slot);
    // A float angle a hair under a full turn could reduce to almost 360 and miss the 0 expected
    // for slot 0. The nudge of 0.001 carries it over the turn and stays well inside the tolerance
    // of 0.01.
    EXPECT_NEAR(WheelMath::reduce(wheel->angle() + 0.001f), GetParam().landing, 0.01f);
    EXPECT_EQ(wheel->items[static_cast<std::size_t>(GetParam().slot)]->reward, GetParam().pays);
    // Works the slot out again from the resting angle alone, so a wheel that paid the drawn slot
    // but stopped on another slice would fail here.
    EXPECT_EQ(WheelMath::nearestSlot(wheel->angle(), 8), GetParam().slot) << "the pointer shows what is paid";
    EXPECT_TRUE(paid(wheel->items[static_cast<std::size_t>(GetParam().slot)].get(), coins, gems));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(wheel->buttonClose->activeSelf());
    EXPECT_TRUE(wheel->buttonAds->activeSelf());
    EXPECT_FALSE(wheel->buttonSpin->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Seeds, GoldSpinOutcome,
                         ::testing::Values(GoldSpinRow{7, 0, 0, RewardTypeInGame::Hero},
                                           GoldSpinRow{2, 1, 45, RewardTypeInGame::MagicCard},
                                           GoldSpinRow{11, 2, 90, RewardTypeInGame::Gold},
                                           GoldSpinRow{4, 3, 135, RewardTypeInGame::Diamond},
                                           GoldSpinRow{10, 4, 180, RewardTypeInGame::Hero},
                                           GoldSpinRow{3, 5, 225, RewardTypeInGame::MagicCard},
                                           GoldSpinRow{1, 6, 270, RewardTypeInGame::Hero},
                                           GoldSpinRow{14, 7, 315, RewardTypeInGame::MagicCard}));

TEST_F(GoldSpin, ThePointerTicksOncePerSlicePassed) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    engine::Random::initState(3);
    spinToRest(wheel);
    // Five turns and the drawn slices pass 40 + slot boundaries; a tick still running skips a boundary.
    EXPECT_GT(wheel->tickCount(), 10);
    // The 40 is five turns of eight slices. Seed 3 draws slot 5 in the table above, which makes
    // the limit 46.
    EXPECT_LE(wheel->tickCount(), 40 + wheel->drawnSlot() + 1);
}

struct AdRow {
    testing::AdAnswer answer;
    bool secondSpin;
};
class GoldSpinAd : public GoldSpin, public ::testing::WithParamInterface<AdRow> {};

TEST_P(GoldSpinAd, OnlyAPaidAdRefillsTheWheelAndARefusalKeepsIt) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    spinToRest(wheel);
    // Keeps the addresses of the first cells for comparison only. They must not be dereferenced
    // after the refill, which may have replaced the cells.
    std::vector<ILvItemGoldSpin*> before;
    for (const auto& item : wheel->items) before.push_back(item.get());
    setAds(GetParam().answer);
    wheel->onClickAds();
    step();
    ASSERT_EQ(wheel->items.size(), 8u) << "the wheel is never left empty";
    EXPECT_EQ(wheel->buttonSpin->activeSelf(), GetParam().secondSpin);
    // The flag stays true after the first spin and turns false with the refill, so a failed ad
    // leaves it as it was.
    EXPECT_EQ(wheel->isFirstSpin, !GetParam().secondSpin);
    EXPECT_EQ(wheel->items.front().get() != before.front(), GetParam().secondSpin) << "fresh cells only after the ad";
    EXPECT_TRUE(wheel->buttonClose->activeSelf()) << "the wheel can still be left before the second spin";
    EXPECT_EQ(wheel->buttonAds->activeSelf(), !GetParam().secondSpin);
}
INSTANTIATE_TEST_SUITE_P(Answers, GoldSpinAd,
                         ::testing::Values(AdRow{testing::AdAnswer::NoneReady, false}, AdRow{testing::AdAnswer::Refused, false},
                                           AdRow{testing::AdAnswer::Rewarded, true}));

TEST_F(GoldSpin, TheSecondSpinClosesTheWheelBeforeItPays) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    spinToRest(wheel);
    setAds(testing::AdAnswer::Rewarded);
    wheel->onClickAds();
    stepSeconds(0.5);  // the ad manager reports the ad's end on a later frame
    ASSERT_EQ(adsAsked.size(), 1u) << "one ad asked for the refill";
    // The second spin closes the window while the test still watches it, so the check after the
    // wait goes through a Ref and accepts either a destroyed or an inactive window.
    engine::Ref<PopupWheelGoldSpin> ref(wheel);
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    engine::Random::initState(1);
    wheel->onClickButttonSpin();
    // The slot is drawn within the click itself. Slot, kind and value are copied now because the
    // cells may be gone with the window once time moves on.
    const int slot = wheel->drawnSlot();
    ILvItemGoldSpin* cell = wheel->items[static_cast<std::size_t>(slot)].get();
    const RewardTypeInGame kind = cell->reward;
    const int value = cell->value;
    stepSeconds(6);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy()) << "closed";
    // Only the won currency may move. If the cell held a hero or a card, both purses must stand
    // where they were.
    EXPECT_EQ(player->coin(), coins + (kind == RewardTypeInGame::Gold ? value : 0));
    EXPECT_EQ(player->currencyDiamondInt(), gems + (kind == RewardTypeInGame::Diamond ? value : 0));
    // One call for the first spin and one for the second; the refill between them adds none.
    EXPECT_EQ(callbacks, 2);
}

TEST_F(GoldSpin, CloseRunsTheActionAndTheBackKeyDoesNot) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    // Before any spin the close button is there to press, beside the spin; the ad waits for a first spin.
    EXPECT_TRUE(wheel->buttonClose->activeInHierarchy());
    EXPECT_TRUE(wheel->buttonSpin->activeInHierarchy());
    EXPECT_FALSE(wheel->buttonAds->activeInHierarchy());
    wheel->OnClickButtonClose();
    stepSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
    // The second window shares the counter, which already stands at 1, so the back key must leave
    // it there.
    PopupWheelGoldSpin* again = open();
    again->onBackPress();
    stepSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GoldSpin, TheBackKeyDuringTheSpinLeavesWithoutPayOrAction) {
    startWheels();
    PopupWheelGoldSpin* wheel = open();
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    const std::size_t heroes = player->listHero.size();
    wheel->onClickButttonSpin();
    // Steps until the turning is over and the settle has begun, the last moment before the
    // pay-out. The frame limit keeps a wheel that fails to settle from hanging the test.
    for (int frame = 0; frame < 1200 && !wheel->isSettling(); ++frame) step();
    // The settle ends inside the close's fade.
    stepSeconds(0.1);
    ASSERT_TRUE(wheel->isSettling());
    wheel->onBackPress();
    // Waits well past the end of the settle, so a pay-out that outlived the close would show up in
    // the checks below.
    stepSeconds(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(player->coin(), coins);
    EXPECT_EQ(player->currencyDiamondInt(), gems);
    EXPECT_EQ(player->listHero.size(), heroes);
}

}  // namespace
}  // namespace game
