/*
 * Plays the golden roulette through betting, pay-out and the offer of one more spin for an ad. The
 * symbol is already settled when the window opens; a click takes the bet, the reels run, the win
 * follows after a delay, and the offer comes after a further one. Tests therefore step through
 * these waits in order, using the window's own durations. They also check that closing in mid-spin
 * cancels what is still to come, and that declining the offer closes the roulette and runs its
 * action.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "src/events/wheels/LvGoldenRoulette.h"
#include "src/events/wheels/PopupAskMoreRoulette.h"
#include "src/events/wheels/PopupGoldenRoulette.h"
#include "src/ui/widgets/ButtonText.h"
#include "tests/events/WheelFixture.h"

namespace game {
namespace {

class Roulette : public testing::WheelFixture {
protected:
    // The purse is set before the window is shown, so the bets open or lock against the amount the
    // test asked for. The difference may be negative when the run holds more.
    PopupGoldenRoulette* open(int coins) {
        player->updateCoin(static_cast<float>(coins - player->coin()), false);
        auto* roulette = CanvasGlobal::instance()->showPopup<PopupGoldenRoulette>();
        roulette->setData([this] { ++callbacks; });
        step();
        return roulette;
    }
    // The reels, the pay-out delay and the ask-more delay.
    void spinAndPay(PopupGoldenRoulette* roulette, int bet) {
        // The bet is an index into listBet, not an amount: 0 stakes 200 coins.
        roulette->onClick(bet);
        stepSeconds(roulette->duration() + PopupGoldenRoulette::kPayOutDelay + 0.1);
    }
    PopupAskMoreRoulette* askMore() { return findPopup<PopupAskMoreRoulette>(PopupAskMoreRoulette::kTemplateName); }

    int callbacks = 0;
};

TEST(RoulettePayOut, ZeroLosesOneDoublesEveryLaterSymbolTriples) {
    EXPECT_EQ(PopupGoldenRoulette::payOut(0, 200), 0);
    EXPECT_EQ(PopupGoldenRoulette::payOut(1, 200), 400);
    EXPECT_EQ(PopupGoldenRoulette::payOut(2, 200), 600);
    EXPECT_EQ(PopupGoldenRoulette::payOut(4, 600), 1800);
}

// The limit is strict: with 400 coins the bet of 200 is open, while the bet of 400 is locked
// although the purse would just cover it.
TEST_F(Roulette, ABetMustStayBelowTheCoins) {
    startWheels();
    PopupGoldenRoulette* roulette = open(400);
    ASSERT_EQ(roulette->listBet(), (std::vector<int>{200, 400, 600}));
    EXPECT_TRUE(roulette->listButtonText[0]->interactable());
    EXPECT_FALSE(roulette->listButtonText[1]->interactable());
    EXPECT_FALSE(roulette->listButtonText[2]->interactable());
    // The fades run with the canvases' pass, which a window has from its first canvas on.
    engine::Engine::current().system<engine::CanvasUpdateSystem>();
    stepSeconds(0.5);
    for (const auto& bet : roulette->listButtonText) {
        ASSERT_EQ(bet->listExtraGraphic.size(), 1u) << "the bet's coin picture fades with its caption";
        EXPECT_FLOAT_EQ(bet->listExtraGraphic[0]->tintColor().a, bet->uiText()->tintColor().a);
    }
    EXPECT_LT(roulette->listButtonText[1]->listExtraGraphic[0]->tintColor().a, 1) << "greyed with its button";
    // Calls the handler directly, past the locked button, to show that the handler refuses the bet
    // as well: the spin is still there and no coins are taken.
    roulette->onClick(1);
    EXPECT_EQ(roulette->countRemain(), 1) << "an unaffordable bet does not spin";
    EXPECT_EQ(player->coin(), 400);
}

// The coins follow from 1000 less the bet plus the pay-out. Symbol 2 on bet 0 gives 1000 - 200 +
// 600 = 1400, symbol 1 on bet 2 gives 1000 - 600 + 1200 = 1600, and symbol 0 gives back nothing,
// leaving 800.
struct SpinRow {
    std::uint32_t seed;
    int symbol;
    int bet;
    int coinsAfter;
};
class RouletteOutcome : public Roulette, public ::testing::WithParamInterface<SpinRow> {};

TEST_P(RouletteOutcome, EveryReelStopsOnTheDrawnSymbolWhichPays) {
    startWheels();
    // Seeded before the window opens, unlike the wheels, because the result can be read before any
    // click. Seeding after open would come too late to choose the symbol.
    engine::Random::initState(GetParam().seed);
    PopupGoldenRoulette* roulette = open(1000);
    EXPECT_EQ(roulette->indexResult(), GetParam().symbol);
    spinAndPay(roulette, GetParam().bet);
    for (const auto& reel : roulette->listlvGoldenRoulette) EXPECT_EQ(reel->symbolOnPayLine(), GetParam().symbol);
    stepSeconds(1);
    EXPECT_EQ(player->coin(), GetParam().coinsAfter);
    EXPECT_EQ(roulette->countRemain(), 0);
}
INSTANTIATE_TEST_SUITE_P(Seeds, RouletteOutcome,
                         ::testing::Values(SpinRow{1, 2, 0, 1400}, SpinRow{2, 1, 1, 1400}, SpinRow{3, 1, 2, 1600},
                                           SpinRow{6, 0, 0, 800}));

TEST_F(Roulette, ClosingDuringTheSpinStopsThePayOutAndTheOffer) {
    startWheels();
    PopupGoldenRoulette* roulette = open(1000);
    roulette->onClick(0);
    stepSeconds(0.5);
    roulette->OnClickButtonClose();
    stepSeconds(5);
    // The bet of 200 was taken at the click and is not returned, whatever symbol was drawn;
    // closing still runs the action once.
    EXPECT_EQ(player->coin(), 800);
    EXPECT_EQ(askMore(), nullptr);
    EXPECT_EQ(callbacks, 1);
}

// countRemain is the number of spins left after the ad's answer: 1 when it was paid, otherwise 0,
// which also keeps the bet buttons locked.
struct AskRow {
    testing::AdAnswer answer;
    int countRemain;
};
class RouletteAskMore : public Roulette, public ::testing::WithParamInterface<AskRow> {};

TEST_P(RouletteAskMore, OneMoreSpinOnlyForAPaidAdAndOnlyOnce) {
    startWheels();
    PopupGoldenRoulette* roulette = open(1000);
    spinAndPay(roulette, 0);
    stepSeconds(PopupGoldenRoulette::kAskMoreDelay + 0.1);
    PopupAskMoreRoulette* ask = askMore();
    ASSERT_NE(ask, nullptr);
    // The single offer is used up once it is shown, even before the player answers it.
    EXPECT_EQ(roulette->countAskMore(), 0);
    setAds(GetParam().answer);
    ask->onClickSpinAD();
    stepSeconds(0.5);
    EXPECT_EQ(roulette->countRemain(), GetParam().countRemain);
    EXPECT_EQ(roulette->listButtonText[0]->interactable(), GetParam().countRemain == 1);
    EXPECT_TRUE(roulette->gameObject()->activeInHierarchy()) << "the roulette stays for its close control";
    if (GetParam().countRemain == 1) {
        // The symbol is not seeded here, but after one bet of 200 at least 800 coins remain, so
        // the second bet can be made even after a loss.
        spinAndPay(roulette, 0);
        stepSeconds(PopupGoldenRoulette::kAskMoreDelay + 0.5);
        EXPECT_EQ(askMore(), nullptr) << "no second offer";
    }
}
INSTANTIATE_TEST_SUITE_P(Answers, RouletteAskMore,
                         ::testing::Values(AskRow{testing::AdAnswer::NoneReady, 0}, AskRow{testing::AdAnswer::Refused, 0},
                                           AskRow{testing::AdAnswer::Rewarded, 1}));

TEST_F(Roulette, DecliningClosesTheRoulette) {
    startWheels();
    PopupGoldenRoulette* roulette = open(1000);
    // Declining closes the roulette too, so it is checked through a Ref that copes with the window
    // being destroyed.
    engine::Ref<PopupGoldenRoulette> ref(roulette);
    spinAndPay(roulette, 0);
    stepSeconds(PopupGoldenRoulette::kAskMoreDelay + 0.1);
    ASSERT_NE(askMore(), nullptr);
    askMore()->onClickDecline();
    stepSeconds(1);
    EXPECT_FALSE(ref && ref->gameObject()->activeInHierarchy());
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace game
