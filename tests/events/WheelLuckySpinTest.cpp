/*
 * Plays the lucky spin from its intro to the close and checks which currency the win adds, and to
 * whom. With a run in progress the run player's coins and diamonds must grow; without one, the
 * account's resources must. The window closes by itself after a win, so tests copy the won item
 * first and look at the window through a Ref afterwards. Leaving by the back key in mid-spin must
 * close it with both amounts unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/events/wheels/PopupLuckySpin.h"
#include "src/events/wheels/WheelMath.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class LuckySpin : public testing::WheelFixture {
protected:
    // Waits a little beyond the intro, since the spin is pressed only once it is done. The cast
    // may yield null, so the outcome test checks the pointer before using it.
    PopupLuckySpin* openAndIntro() {
        auto* wheel = dynamic_cast<PopupLuckySpin*>(CanvasGlobal::instance()->showPopupLuckySpin());
        stepSeconds(PopupLuckySpin::kIntroSeconds + 0.1);
        return wheel;
    }
};

// A row names one currency and leaves the other at 0: even slots pay 25 or 50 diamonds, odd slots
// 800 or 1500 coins. The zero matters too, as it proves that the other purse stays put.
struct LuckyRow {
    std::uint32_t seed;
    int slot;
    float landing;
    int coins;
    int diamonds;
};
class LuckySpinOutcome : public LuckySpin, public ::testing::WithParamInterface<LuckyRow> {};

TEST_P(LuckySpinOutcome, LandsOnTheDrawnSliceAndFliesItsCurrency) {
    startWheels();
    PopupLuckySpin* wheel = openAndIntro();
    ASSERT_TRUE(wheel && wheel->isIntroDone());
    ASSERT_TRUE(wheel->buttonSpin->activeSelf());
    engine::Ref<PopupLuckySpin> ref(wheel);
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    // Seeded after the intro and right before the click, so nothing drawn earlier can change the
    // slot.
    engine::Random::initState(GetParam().seed);
    wheel->onClickButtonSpin();
    EXPECT_EQ(wheel->drawnSlot(), GetParam().slot);
    // Taken by value, because the window and its items may be gone when the win is compared.
    const LuckySpinItem won = wheel->items[static_cast<std::size_t>(GetParam().slot)];
    for (int frame = 0; frame < 1200 && ref->isSpinning(); ++frame) step();
    ASSERT_FALSE(ref->isSpinning());
    EXPECT_NEAR(WheelMath::reduce(ref->angle() + 0.001f), GetParam().landing, 0.01f);
    // The win is not complete when the wheel stops: this leaves time for the currency to arrive
    // and the window to close.
    stepSeconds(1.5);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy());
    EXPECT_EQ(won.slot, GetParam().slot);
    EXPECT_EQ(player->coin(), coins + GetParam().coins);
    EXPECT_EQ(player->currencyDiamondInt(), gems + GetParam().diamonds);
}
INSTANTIATE_TEST_SUITE_P(Seeds, LuckySpinOutcome,
                         ::testing::Values(LuckyRow{8, 0, 0, 0, 25},
                                           LuckyRow{5, 1, 45, 800, 0},
                                           LuckyRow{9, 2, 90, 0, 50},
                                           LuckyRow{1, 3, 135, 1500, 0},
                                           LuckyRow{16, 4, 180, 0, 25},
                                           LuckyRow{6, 5, 225, 800, 0},
                                           LuckyRow{7, 6, 270, 0, 50},
                                           LuckyRow{2, 7, 315, 1500, 0}));

TEST_F(LuckySpin, RoundOneShowsTheBaseAmounts) {
    startWheels();
    PopupLuckySpin* wheel = openAndIntro();
    ASSERT_EQ(wheel->round(), 1);
    ASSERT_EQ(wheel->items.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(wheel->items[i], LuckySpinHelper::wheel()[i]);
}

TEST_F(LuckySpin, TheBackKeyDuringTheSpinClosesWithoutAReward) {
    startWheels();
    PopupLuckySpin* wheel = openAndIntro();
    engine::Ref<PopupLuckySpin> ref(wheel);
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    wheel->onClickButtonSpin();
    stepSeconds(1);
    wheel->onBackPress();
    // Far longer than the rest of the spin, so a reward still pending after the close would have
    // been paid by now.
    stepSeconds(10);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy());
    EXPECT_EQ(player->coin(), coins);
    EXPECT_EQ(player->currencyDiamondInt(), gems);
}

// Outside a run the win goes to the account's purse rather than to a run that is not there.
class LuckySpinLobby : public engine::testing::EngineFixture {};

// This fixture has no board or run, so the test builds the canvas itself and initialises both
// account resources before reading their starting values.
TEST_F(LuckySpinLobby, WithoutARunTheAccountTakesTheWin) {
    scenekit::registerWheelTemplates();
    engine::GameObject::create("CanvasGlobal")->addComponent<CanvasGlobal>();
    GoldResource::instance().init();
    DiamondResource::instance().init();
    const int gold = GoldResource::value();
    const int diamonds = DiamondResource::value();
    auto* wheel = dynamic_cast<PopupLuckySpin*>(CanvasGlobal::instance()->showPopupLuckySpin());
    ASSERT_NE(wheel, nullptr);
    stepSeconds(1.1);
    wheel->onClickButtonSpin();
    const LuckySpinItem won = wheel->items[static_cast<std::size_t>(wheel->drawnSlot())];
    stepSeconds(10.5);
    const bool isGold = won.rewardTypeInGame == RewardTypeInGame::Gold;
    // Exactly one of the two amounts may grow: a win of 800 gold adds 800 here and 0 to the
    // diamonds.
    EXPECT_EQ(GoldResource::value(), gold + (isGold ? won.amount : 0));
    EXPECT_EQ(DiamondResource::value(), diamonds + (isGold ? 0 : won.amount));
}

}  // namespace
}  // namespace game
