/*
 * Plays the larger windows of a run from opening to close and checks what they show, what they pay
 * and when their callbacks run. The wheel, result and victory tests compare the player's or the
 * account's balance before and after, and the start pick, hero information and reward cell have
 * fixtures of their own further down. Time moves only through step and stepSeconds, so each wait
 * is tied to a window's own timer or to Popup::kCloseWaitSeconds. Where chance decides, the random
 * seed is set before the window opens, because the offers are dealt at that moment. Ad outcomes
 * are chosen with setAds before the tap that asks for the ad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "src/board/map/TileEventOpener.h"
#include "src/board/player/RHero.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/stages/StageHelper.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/events/popups/ILvAttribute.h"
#include "src/events/popups/PanelAttributeDetails.h"
#include "src/events/popups/PanelTalentInGame.h"
#include "src/events/popups/PopupHeroInfoInGame.h"
#include "src/events/popups/PopupLoadRound.h"
#include "src/data/quests/AchievementHelper.h"
#include "engine/render/Sprite.h"
#include "src/battle/hud/CardLook.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/popups/IlvHeroTalent.h"
#include "src/events/results/ILvHeroPreview.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/results/PanelResultReward.h"
#include "src/events/results/PopupBattleVictory.h"
#include "src/events/results/PopupResult.h"
#include "src/events/wheels/ILvWheel.h"
#include "src/events/wheels/PopupPowerWheel.h"
#include "src/startup/InitScript.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"
#include "src/ui/widgets/ItemResource.h"
#include "src/ui/widgets/LobbySprites.h"
#include "tests/events/RunWindowsFixture.h"

namespace game {
namespace {

using testing::AdAnswer;

class RunWindows : public testing::RunWindowsFixture {
protected:
    // startWindows is left to the tests, as some of them need a different start: the gold tile
    // test begins with startRun alone, and one victory test wants its template absent.
    void SetUp() override {
        RunWindowsFixture::SetUp();
        // Adds the negative of the present count, which brings the tickets to zero, so that the ad
        // tests rest on the answer given to setAds alone. StartPick does the same.
        FreeAdTicketResource::update(-FreeAdTicketResource::value(), true, false);
    }
    PopupPowerWheel* openWheel() {
        auto* wheel = CanvasGlobal::instance()->showPopupPowerWheel([this] { ++callbacks; });
        step();
        return wheel;
    }
    // Spins until the winnings are shown (seven spins at most, each under three seconds).
    void spinOut(PopupPowerWheel* wheel) {
        wheel->onClickButtonSpin();
        // Seven spins are two from the starting energy, one from the ad and four from the energy
        // tiles. The limit of 3000 steps keeps a wheel that does not finish from hanging the test;
        // the callers' later checks would then fail instead.
        for (int i = 0; i < 120 * 25 && !wheel->isRewardShown(); ++i) step();
    }
    PopupResult* endRun(GameResult result) {
        run->endGame(result);
        // The result window is not up at the instant the run ends, so the lookup waits. It gives
        // nullptr if no window came, which the callers assert on.
        stepSeconds(1.2);
        return findPopup<PopupResult>(PopupResult::kTemplateName);
    }

    int callbacks = 0;
};

// --- round intro ---

TEST_F(RunWindows, RoundIntroRunsItsCallbackOnlyWhenItsOwnTimerHasClosedIt) {
    startWindows();
    PopupLoadRound* intro = CanvasGlobal::instance()->showPopupLoadRound([this] { ++callbacks; });
    ASSERT_NE(intro, nullptr);
    EXPECT_FALSE(intro->onBackPress()) << "the back key leaves the intro up";
    stepSeconds(1.9);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(intro->isClosing());
    // The run's clock stands while the run is paused, and the intro with it.
    run->pause();
    // The three paused seconds do not count. The intro sees 1.9 seconds before the pause and 0.2
    // after it, so its timer ends between 1.9 and 2.1 seconds of run time, although over five
    // seconds have been stepped.
    stepSeconds(3);
    EXPECT_EQ(callbacks, 0);
    run->resume();
    stepSeconds(0.2 + Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(callbacks, 1);
    // A further three seconds show that the callback is not run a second time.
    stepSeconds(3);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RunWindows, TheBoardsQueuedIntroGoesOnOnceItHasClosed) {
    startWindows();
    // The board knows the window only by this name. The callback handed to the queue must wait for
    // the close, just as with a direct opening.
    TileEventOpener::queue("PopupLoadRound", [this] { ++callbacks; });
    step();
    EXPECT_NE(findPopup<PopupLoadRound>(PopupLoadRound::kTemplateName), nullptr);
    stepSeconds(1.8);
    EXPECT_EQ(callbacks, 0);
    stepSeconds(0.3 + Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(callbacks, 1);
}

// --- power wheel ---

TEST_F(RunWindows, PowerWheelFillsTwelveTilesWithEnergyOnEveryThird) {
    startWindows();
    PopupPowerWheel* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->listTile.size(), 12u);
    EXPECT_EQ(wheel->energy(), PopupPowerWheel::kStartEnergy);
    EXPECT_FALSE(wheel->onBackPress());
    int heroes = 0, cards = 0, gold = 0, gems = 0;
    for (std::size_t i = 0; i < wheel->listTile.size(); ++i) {
        ILvWheel* tile = wheel->listTile[i].get();
        EXPECT_FALSE(tile->getEmptyTile());
        // Energy sits on tiles 0, 3, 6 and 9, in addition to the tile's reward and not in place of
        // it.
        EXPECT_EQ(tile->hasEnergy(), i % 3 == 0) << i;
        heroes += tile->heroReward() != nullptr;
        cards += tile->magicCardReward().has_value();
        if (tile->goldAmount() > 0) {
            ++gold;
            EXPECT_GE(tile->goldAmount(), 200);
            EXPECT_LE(tile->goldAmount(), 500);
        }
        if (tile->gemAmount() > 0) {
            ++gems;
            EXPECT_GE(tile->gemAmount(), 60);
            EXPECT_LE(tile->gemAmount(), 100);
        }
    }
    // Four heroes, four cards, two gold and two gem tiles add up to the twelve tiles of the wheel.
    // The four heroes depend on there being heroes to offer; without them those tiles pay gold.
    EXPECT_EQ(heroes, 4);
    EXPECT_EQ(cards, 4);
    EXPECT_EQ(gold, 2);
    EXPECT_EQ(gems, 2);
}

TEST_F(RunWindows, TheBoardsWheelOpenedByNameIsSetUpAndGoesOnAfterItsClose) {
    startWindows();
    TileEventOpener::queue("PopupPowerWheel", [this] { ++callbacks; });
    step(2);
    auto* wheel = findPopup<PopupPowerWheel>(PopupPowerWheel::kTemplateName);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->energy(), PopupPowerWheel::kStartEnergy);
    // Nobody here calls a set-up method on the wheel: opened by name, it must have filled its
    // tiles by itself.
    for (const engine::Ref<ILvWheel>& tile : wheel->listTile) EXPECT_FALSE(tile->getEmptyTile());
    spinOut(wheel);
    // A lower limit only, since a spin that lands on an energy tile earns a further one.
    EXPECT_GE(wheel->landedCount(), PopupPowerWheel::kStartEnergy);
    EXPECT_EQ(callbacks, 0);
    wheel->onClickTouchToContinue();
    stepSeconds(Popup::kCloseWaitSeconds + 0.2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RunWindows, PowerWheelSpinsItsEnergyOutAndGrantsOnClose) {
    startWindows();
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The seed comes before the opening, because both the deal of the tiles and the spins draw
        // on it.
        engine::Random::initState(seed);
        const int coins = player->coin();
        PopupPowerWheel* wheel = openWheel();
        int energyTiles = 0;
        spinOut(wheel);
        ASSERT_TRUE(wheel->isRewardShown());
        EXPECT_EQ(wheel->energy(), 0);
        // Only energy tiles that were landed on count. With a starting energy of 2 and one such
        // tile claimed, the wheel must have landed three times; a tile hit twice would break this
        // sum.
        for (const engine::Ref<ILvWheel>& tile : wheel->listTile) energyTiles += tile->hasBeenClaim() && tile->hasEnergy();
        EXPECT_EQ(wheel->landedCount(), PopupPowerWheel::kStartEnergy + energyTiles) << "one tile per spin, none twice";
        // Gold arrives while the window is still up, but the heroes are looked for only after the
        // close.
        stepSeconds(1.5);
        EXPECT_EQ(player->coin(), coins + wheel->goldSum()) << "the gold is in once its flight has started";
        EXPECT_EQ(callbacks, 0) << "nothing goes on before the close";
        // The ids are copied now, because after the close the wheel and its list can no longer be
        // relied on.
        std::vector<int> wonHeroes;
        for (const auto& hero : wheel->rewardHeroes()) wonHeroes.push_back(hero->id());
        wheel->onClickTouchToContinue();
        stepSeconds(Popup::kCloseWaitSeconds + 0.2);
        EXPECT_EQ(callbacks, 1);
        for (int id : wonHeroes) EXPECT_NE(player->getHero(id), nullptr) << id;
        // The counter is shared by all seeds and has to start each round at 0.
        callbacks = 0;
    }
}

TEST_F(RunWindows, WonPartyHeroesAndOwnedCardsGoUpOneStepNeverPastTheirCap) {
    startWindows();
    const auto& design = PersistenceAsset::instance();
    // One hero and one card start at 2 so that the step up to the top is among the cases, besides
    // the step from the lower level.
    player->listHero[0]->setData(player, player->listHero[0]->heroAsset, 2);
    player->addMagicCard({&design.listMagicCard[0], 2});
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        engine::Random::initState(seed);
        // The stars are noted before the opening, as the limit for each hero is measured from
        // where this wheel found it.
        std::vector<int> heroStars;
        for (const auto& hero : player->listHero) heroStars.push_back(hero->star);
        PopupPowerWheel* wheel = openWheel();
        for (const engine::Ref<ILvWheel>& tile : wheel->listTile) {
            if (const auto& hero = tile->heroReward(); hero && player->getHero(hero->id())) {
                EXPECT_EQ(hero->star, player->getHero(hero->id())->star + 1) << "a party hero is offered one star up";
            }
            if (const auto& card = tile->magicCardReward(); card && player->getHeldCard(card->magicCardAsset)) {
                EXPECT_EQ(card->starCount, player->getCardStar(card->magicCardAsset) + 1);
            }
        }
        spinOut(wheel);
        wheel->onClickTouchToContinue();
        stepSeconds(Popup::kCloseWaitSeconds + 0.2);
        for (std::size_t i = 0; i < heroStars.size() && i < player->listHero.size(); ++i) {
            // One wheel lifts a hero by one star at most: 1 may become 2, 2 may become 3, and 3
            // stays 3. Heroes who joined through this wheel lie past the end of heroStars and are
            // not compared.
            EXPECT_LE(player->listHero[i]->star, std::min(heroStars[i] + 1, 3));
            EXPECT_LE(player->listHero[i]->star, 3);
        }
        for (const MagicCardBuffEntry& card : player->listCardStarHolder) EXPECT_LE(card.starCount, PopupPowerWheel::kMaxCardLevel);
        // Six cards are the most a hand holds. New cards beyond that go another way, which the
        // next test follows.
        EXPECT_LE(player->listCardStarHolder.size(), 6u);
    }
}

TEST_F(RunWindows, ASeventhCardWonGoesToItsFarewellNotIntoTheHand) {
    startWindows();
    const auto& cards = PersistenceAsset::instance().listMagicCard;
    // Six cards at the top level: the wheel can only offer new ones.
    for (std::size_t i = 0; i < 6; ++i) player->addMagicCard({&cards[i], PopupPowerWheel::kMaxCardLevel});
    int wheelsWithCards = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::initState(seed);
        PopupPowerWheel* wheel = openWheel();
        for (const engine::Ref<ILvWheel>& tile : wheel->listTile)
            if (tile->magicCardReward()) {
                EXPECT_EQ(player->getHeldCard(tile->magicCardReward()->magicCardAsset), nullptr);
            }
        spinOut(wheel);
        // Read before the close, while the wheel still holds its winnings.
        const bool wonCards = !wheel->rewardCards().empty();
        wheel->onClickTouchToContinue();
        stepSeconds(Popup::kCloseWaitSeconds + 0.5);
        EXPECT_EQ(player->listCardStarHolder.size(), 6u);
        // A seed may win no card at all, and then there is no farewell to look for. The final
        // check on wheelsWithCards makes sure that not every seed took this way out.
        if (!wonCards) continue;
        ++wheelsWithCards;
        Popup* farewell = queue->currentPopup.get();
        ASSERT_NE(farewell, nullptr) << "the farewell waits its turn in the queue";
        EXPECT_EQ(farewell->gameObject()->name(), "PopupFairwellMagicCard");
        // The farewells' choices belong to their own tests: close them unanswered.
        while (Popup* shown = queue->currentPopup.get()) {
            shown->closeWithoutAnimation();
            step(2);
        }
    }
    EXPECT_GT(wheelsWithCards, 0);
}

TEST_F(RunWindows, TheAdEnergyComesOnlyWithTheAdAndOnlyBeforeTheSpin) {
    startWindows();
    struct Row {
        AdAnswer answer;
        int energy;
    };
    // The starting energy of 2 stays as it is unless the ad pays, and then becomes 3.
    for (Row row : {Row{AdAnswer::NoneReady, 2}, Row{AdAnswer::Refused, 2}, Row{AdAnswer::Rewarded, 3}}) {
        setAds(row.answer);
        PopupPowerWheel* wheel = openWheel();
        wheel->onClickButtonAd();
        stepSeconds(0.3);
        EXPECT_EQ(wheel->energy(), row.energy);
        EXPECT_EQ(wheel->buttonAd->gameObject()->activeSelf(), row.energy == 2) << "a refused or missing ad leaves the button";
        wheel->onClickButtonSpin();
        // Taken right after the start of the spin. The later check allows less than this, since
        // spinning uses energy up, but not more, even though the ad would now pay.
        const int spinning = wheel->energy();
        setAds(AdAnswer::Rewarded);
        wheel->onClickButtonAd();
        stepSeconds(0.1);
        EXPECT_LE(wheel->energy(), spinning) << "no ad energy once the spin has started";
        wheel->closeWithoutAnimation();
        step();
    }
}

TEST_F(RunWindows, AHeroTileWithNothingToOfferPaysGold) {
    // The account owns no heroes and the party is at the top star: no hero can be offered.
    startRun();
    stepSeconds(1.3);
    // The templates are registered by hand because startWindows would also start the data modules,
    // which this test does without.
    scenekit::registerWheelTemplates();
    scenekit::registerVillageTemplates();
    scenekit::registerRunTemplates();
    scenekit::registerRewardTemplates();
    scenekit::registerRunWindowTemplates();
    // At three stars no party hero can be offered one star up, which closes the second source of
    // heroes.
    for (const auto& hero : player->listHero) hero->setData(player, hero->heroAsset, 3);
    PopupPowerWheel* wheel = openWheel();
    int gold = 0;
    for (const engine::Ref<ILvWheel>& tile : wheel->listTile) {
        EXPECT_EQ(tile->heroReward(), nullptr);
        gold += tile->goldAmount() > 0;
    }
    // The two ordinary gold tiles and the four hero tiles, which turn into gold.
    EXPECT_EQ(gold, 6);
}

// --- run result ---

struct FormulaRow {
    const char* name;
    // The first four follow the argument order of completeShare. The reached round counts from 0,
    // so 0 is the first round, and walked is measured against the tiles of one lap.
    int rounds, reached, walked, tiles;
    float share;
    int gold, diamonds;
};
// GoogleTest finds this function through the type's namespace, so it has to stay beside
// FormulaRow. Failures then show the row's name in place of its raw bytes.
void PrintTo(const FormulaRow& row, std::ostream* os) { *os << row.name; }

class ResultFormula : public ::testing::TestWithParam<FormulaRow> {};

// Stage rewards of 100 gold and 30 diamonds, scaled by the share of the stage the run got through: the walked
// part of the first round, or from the second on the rounds up to the reached one and its walked part, never
// more than a win; amounts round half to even.
TEST_P(ResultFormula, ScalesTheStageRewards) {
    const FormulaRow& row = GetParam();
    // With four rounds, half of the first is 0.5 / 4 = 0.125. From the second round on, the
    // reached round counts in full: reached 1 with half a lap gives (2 + 0.5) / 4 = 0.625. Reached
    // 3 with a full lap would give 5 / 4 and is held at 1. No rounds at all gives 0 without a
    // division.
    const float share = GcQuorl::completeShare(row.rounds, row.reached, row.walked, row.tiles);
    EXPECT_FLOAT_EQ(share, row.share);
    const std::vector<PackageItem> rewards =
        PopupResult::scaledRewards({PackageItem(RewardType::Gold, 100, 0), PackageItem(RewardType::Diamond, 30, 0)}, share);
    int gold = 0, diamonds = 0;
    for (const PackageItem& item : rewards) {
        EXPECT_GT(item.amount, 0) << "nothing of amount 0 is listed";
        (item.rewardType == RewardType::Gold ? gold : diamonds) += item.amount;
    }
    // Exact halves show the rounding: 12.5 gold becomes 12 and 62.5 becomes 62, while 22.5
    // diamonds become 22. Other values go to the nearest number, as 3.75 to 4 and 18.75 to 19. A
    // share of 0 leaves the list empty, so both sums stay 0.
    EXPECT_EQ(gold, row.gold);
    EXPECT_EQ(diamonds, row.diamonds);
}
// The last argument names each case after its row. GoogleTest accepts only letters, digits and
// underscores there, and no name twice, so a new row needs a fresh name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultFormula,
    ::testing::Values(FormulaRow{"FirstRoundHalfWalked", 4, 0, 5, 10, 0.125f, 12, 4},
                      FormulaRow{"SecondRoundNotStarted", 4, 1, 0, 10, 0.5f, 50, 15},
                      FormulaRow{"SecondRoundHalfWalked", 4, 1, 5, 10, 0.625f, 62, 19},
                      FormulaRow{"ThirdRoundNotStarted", 4, 2, 0, 10, 0.75f, 75, 22},
                      FormulaRow{"LastRoundAllWalked", 4, 3, 10, 10, 1.0f, 100, 30},
                      FormulaRow{"BossRoundWalkWrapped", 4, 3, 25, 10, 1.0f, 100, 30},
                      FormulaRow{"NothingWalked", 4, 0, 0, 10, 0.0f, 0, 0},
                      FormulaRow{"NoRounds", 0, 0, 0, 0, 0.0f, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunWindows, AWonRunGrantsTheFullStageRewardsAndRecordsTheStage) {
    startWindows();
    const int gold = GoldResource::value();
    const int diamonds = DiamondResource::value();
    PopupResult* result = endRun(GameResult::Win);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWin());
    EXPECT_FALSE(result->onBackPress());
    // The expected amounts are summed from the list that the window shows, which ties what the
    // player is told to what the account receives.
    int wantGold = 0, wantDiamonds = 0;
    for (const PackageItem& item : result->listReward()) {
        if (item.rewardType == RewardType::Gold) wantGold += item.amount;
        if (item.rewardType == RewardType::Diamond) wantDiamonds += item.amount;
    }
    EXPECT_FALSE(result->listReward().empty());
    EXPECT_EQ(result->listReward().size(), run->stageAsset()->listReward.size()) << "a win is the whole list";
    EXPECT_EQ(GoldResource::value(), gold + wantGold);
    EXPECT_EQ(DiamondResource::value(), diamonds + wantDiamonds);
    // The index counts from 0, so 1 stands for stage 2.
    EXPECT_GE(StageHelper::reachedIndex(), 1) << "winning stage 1 opens stage 2";
    const int stored = StageHelper::getStageMaxPassedWaveNumber(0);
    // The stored number counts from 1 and the map's round from 0: a run that ended in round index
    // 0 is stored as 1.
    EXPECT_EQ(stored, map()->reachedRound() + 1);
    EXPECT_NE(result->textReachRound->text().find(std::to_string(stored)), std::string::npos)
        << "the round shown is the round stored";
    EXPECT_NE(result->textBestRecord->text().find(std::to_string(stored)), std::string::npos);
    EXPECT_EQ(result->layoutContainerHeroesPreview->childCount(), static_cast<int>(player->listHero.size()));
    int power = 0;
    for (const auto& hero : player->listHero) power += HeroHelper::getHeroPower(*hero);
    EXPECT_EQ(result->totalPower(), power);
    // The rewards are added to the panel over time. The wait grows with the list and leaves two
    // turns to spare: three rewards are given 0.2 * 5 = 1 second.
    stepSeconds(0.2 * (result->listReward().size() + 2));
    EXPECT_EQ(result->panelResultReward->listItemReward().size(), result->listReward().size());
}

TEST_F(RunWindows, TheBestRecordNeverDropsBelowAnEarlierRun) {
    startWindows();
    // An earlier run has already stored 3. The lost run must leave that record alone and show both
    // numbers: its own round as reached, and 3 as the best.
    StageHelper::setStageMaxPassedWave(0, 3);
    PopupResult* result = endRun(GameResult::Lose);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(StageHelper::getStageMaxPassedWaveNumber(0), 3);
    EXPECT_NE(result->textBestRecord->text().find("3"), std::string::npos);
    EXPECT_NE(result->textReachRound->text().find(std::to_string(map()->reachedRound() + 1)), std::string::npos);
}

TEST_F(RunWindows, TheAdDoubleGrantsTheListOnceMoreOnlyWhenWatched) {
    for (AdAnswer answer : {AdAnswer::NoneReady, AdAnswer::Refused, AdAnswer::Rewarded}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Each answer gets a run of its own inside one test. GoogleTest has already called SetUp
        // before the body and calls TearDown after it, so tearing down first keeps the calls in
        // pairs.
        TearDown();
        SetUp();
        startWindows();
        setAds(answer);
        PopupResult* result = endRun(GameResult::Win);
        ASSERT_NE(result, nullptr);
        stepSeconds(0.2 * (result->listReward().size() + 2));
        // The run's normal rewards are already in the account by now, so any later rise comes from
        // the doubling.
        const int gold = GoldResource::value();
        int listedGold = 0;
        for (const PackageItem& item : result->listReward()) listedGold += item.rewardType == RewardType::Gold ? item.amount : 0;
        result->onClickButtonDoubleReward();
        stepSeconds(1);
        const bool watched = answer == AdAnswer::Rewarded;
        EXPECT_EQ(result->isDoubled(), watched);
        EXPECT_EQ(GoldResource::value(), gold + (watched ? listedGold : 0));
        // A refused or missing ad leaves the button usable, and only a watched one switches it
        // off.
        EXPECT_EQ(result->buttonX2->interactable(), !watched);
        for (const engine::Ref<ILvPackageReward>& cell : result->panelResultReward->listItemReward()) {
            engine::Text* amount = cell->gameObject()->getComponentInChildren<engine::Text>();
            ASSERT_NE(amount, nullptr);
            // The cell's own packageReward keeps the single amount. Only the text shows the
            // double, so the factor is applied here.
            const int shown = cell->packageReward.amount * (watched ? 2 : 1);
            EXPECT_NE(amount->text().find(display::NumberFormat::formatNumber(shown)), std::string::npos) << amount->text();
        }
        result->onClickButtonDoubleReward();
        stepSeconds(1);
        EXPECT_EQ(GoldResource::value(), gold + (watched ? listedGold : 0)) << "a second double is impossible";
    }
}

TEST_F(RunWindows, TheLobbyButtonLoadsTheLobbyAlone) {
    startWindows();
    // The fade runs on the start-up object, which outlives the switch.
    engine::GameObject* init = engine::GameObject::create("Init");
    // The object stays switched off while the component is added and the object is marked to
    // outlive scene loads, and it is switched on only when both are done.
    init->setActive(false);
    init->addComponent<InitScript>(std::vector<IHelperInit*>{}, std::vector<InitScript::ServiceStep>{});
    engine::Object::dontDestroyOnLoad(init);
    init->setActive(true);
    int lobbyLoads = 0;
    engine::SceneManager::registerScene(SceneTransition::SCENE_LOBBY, [&lobbyLoads](engine::Scene&) { ++lobbyLoads; });
    PopupResult* result = endRun(GameResult::Lose);
    ASSERT_NE(result, nullptr);
    result->onClickButtonLobby();
    // The second tap falls into the fade, before the scene has changed. It must not start another
    // switch, and the two seconds at the end give a late one time to show.
    result->onClickButtonLobby();
    stepSeconds(PopupResult::kFadeIn + 0.2);
    EXPECT_EQ(lobbyLoads, 1) << "two taps, one switch";
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "a single load";
    EXPECT_EQ(engine::SceneManager::getActiveScene()->name(), SceneTransition::SCENE_LOBBY);
    stepSeconds(2);
    EXPECT_EQ(lobbyLoads, 1);
}

// --- battle victory ---

TEST_F(RunWindows, VictoryAmountsGrowWithTheRoundAndTheCoinCards) {
    startWindows();
    // The base of 80 coins grows with the round, which counts from 0, and with the second
    // argument: (2 + 1) * 80 = 240 and 80 * 3 = 240. Diamonds follow the same rule from 20: 20 * 3
    // * 2 = 120.
    EXPECT_EQ(PopupBattleVictory::coinAmountFor(0, 1, player), 80);
    EXPECT_EQ(PopupBattleVictory::coinAmountFor(2, 1, player), 240);
    EXPECT_EQ(PopupBattleVictory::coinAmountFor(0, 3, player), 240);
    EXPECT_EQ(PopupBattleVictory::diamondAmountFor(0, 1), 20);
    EXPECT_EQ(PopupBattleVictory::diamondAmountFor(2, 2), 120);
    const MagicCardAsset* common = nullptr;
    const MagicCardAsset* rare = nullptr;
    for (const MagicCardAsset& card : PersistenceAsset::instance().listMagicCard) {
        if (card.cardId == MagicCardId::CoinWinRewardCommon) common = &card;
        if (card.cardId == MagicCardId::CoinWinRewardRare) rare = &card;
    }
    ASSERT_NE(common, nullptr);
    ASSERT_NE(rare, nullptr);
    player->addMagicCard({common, 1});
    // Entry 0 holds the share for a card at level 1, which is the level added above.
    const float v = common->valueIncrement.listValue[0].value;
    // The cast drops the fraction, so the bonus is rounded down before it is added.
    const int withCommon = 80 + static_cast<int>(v * 80);
    EXPECT_EQ(PopupBattleVictory::coinAmountFor(0, 1, player), withCommon);
    player->addMagicCard({rare, 1});
    const float w = rare->valueIncrement.listValue[0].value;
    // The rare card works on the amount that the common one has already raised, and not on the
    // base. If both shares were 0.5, 80 would become 120 and then 180, where adding both to the
    // base would give 160.
    EXPECT_EQ(PopupBattleVictory::coinAmountFor(0, 1, player), withCommon + static_cast<int>(w * static_cast<float>(withCommon)));
}

TEST_F(RunWindows, VictoryPaysOnCloseAndRunsItsCallbackOnceBothAreIn) {
    startWindows();
    const int coins = player->coin();
    const int gems = player->currencyDiamondInt();
    Popup* popup = CanvasGlobal::instance()->showPopupVictory([this] { ++callbacks; }, false, 1);
    // showPopupVictory hands back the base type, and the cast also proves that the right window
    // opened.
    auto* victory = dynamic_cast<PopupBattleVictory*>(popup);
    ASSERT_NE(victory, nullptr);
    step();
    EXPECT_EQ(victory->coinAmount(), 80);
    EXPECT_EQ(victory->diamondAmount(), 20);
    stepSeconds(1);
    EXPECT_EQ(player->coin(), coins) << "nothing before the close";
    victory->onClick();
    // The coins are in as soon as the window has closed. The diamonds are given another three
    // seconds, and the callback is checked after both.
    stepSeconds(Popup::kCloseWaitSeconds + 0.1);
    EXPECT_EQ(player->coin(), coins + 80);
    stepSeconds(3);
    EXPECT_EQ(player->currencyDiamondInt(), gems + 20);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RunWindows, WithoutAVictoryWindowTheCallbackStillRunsOnce) {
    // startWheels does not register the victory window. The call gives back nullptr, yet the run
    // must go on, so the callback still has to come.
    startWheels();  // no victory template
    EXPECT_EQ(CanvasGlobal::instance()->showPopupVictory([this] { ++callbacks; }, false, 1), nullptr);
    stepSeconds(1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class StartPick : public testing::RunWindowsFixture {
protected:
    void SetUp() override {
        RunWindowsFixture::SetUp();
        startWindows();
        FreeAdTicketResource::update(-FreeAdTicketResource::value(), true, false);
    }
    // Waits until the opening has played out, so that the tests find the buttons on show. A test
    // of the opening itself has to open the window directly.
    PopupClaimHeroAtStart* open() {
        auto* pick = CanvasGlobal::instance()->showPopup<PopupClaimHeroAtStart>();
        if (pick) pick->setData([this] { ++callbacks; });
        stepSeconds(PopupClaimHeroAtStart::kIntroSeconds + 0.5);
        return pick;
    }
    int callbacks = 0;
};

TEST_F(StartPick, TheOpeningFadesTheTextsInSlidesTheRowsInAndThenTurnsTheCards) {
    // Has to come before the opening: on the first run there is no try-out row, and this test
    // follows that row and its caption too.
    player->playedFirstGame();
    auto* pick = CanvasGlobal::instance()->showPopup<PopupClaimHeroAtStart>();
    ASSERT_NE(pick, nullptr);
    pick->setData([this] { ++callbacks; });
    // Goes through the row's children afresh at each call, because a swap deals new cards and
    // pointers kept from before would be out of date.
    auto cardsOpen = [pick] {
        int open = 0;
        for (int i = 0; i < pick->layout->transform()->childCount(); ++i)
            if (auto* card = pick->layout->transform()->getChild(i)->gameObject()->getComponent<ILvHeroCard>(); card && card->isOpen()) ++open;
        return open;
    };
    struct Moment {
        double at;
        // A negative rowX marks a moment in the middle of the slide, where the row only has to lie
        // somewhere between its start and 0.
        float title, description, rowX;
        bool buttons;
        int open;
    };
    // Seconds from opening: the title fades in over the first, the description over the second, the rows
    // slide in over the next half, and a second later the cards turn.
    const Moment moments[] = {
        {0.0, 0, 0, PopupClaimHeroAtStart::layoutStartX, false, 0},
        {0.99, 1, 0, PopupClaimHeroAtStart::layoutStartX, false, 0},
        {1.99, 1, 1, PopupClaimHeroAtStart::layoutStartX, false, 0},
        {2.25, 1, 1, -1, false, 0},
        {2.55, 1, 1, 0, false, 0},
        {3.3, 1, 1, 0, false, 0},
        {PopupClaimHeroAtStart::kIntroSeconds + 0.8, 1, 1, 0, true, 3},
    };
    double now = 0;
    for (const Moment& m : moments) {
        // The table gives times counted from the opening, so each pass steps only the difference,
        // as from 0.99 to 1.99 one second.
        stepSeconds(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        // The tolerance of 0.02 lets a fade looked at 0.01 seconds before its end count as
        // complete.
        EXPECT_NEAR(pick->textTitle->color().a, m.title, 0.02f);
        EXPECT_NEAR(pick->textDescription->color().a, m.description, 0.02f);
        if (m.rowX >= 0) {
            EXPECT_NEAR(pick->layout->anchoredPosition().x, m.rowX, 1);
            EXPECT_NEAR(pick->containerTestHero->anchoredPosition().x, m.rowX, 1) << "both rows move together";
        } else {
            EXPECT_GT(pick->layout->anchoredPosition().x, 0);
            EXPECT_LT(pick->layout->anchoredPosition().x, PopupClaimHeroAtStart::layoutStartX);
        }
        EXPECT_EQ(pick->buttonClaim->activeSelf(), m.buttons);
        EXPECT_EQ(cardsOpen(), m.open);
    }
    EXPECT_GT(pick->textHeroTest->color().a, 0) << "the try-out caption fades in with the turn";

    // A swap deals again where the rows stand; the try-out row and its caption come back with the turn.
    pick->onClickSwap();
    // Both checks come before any step: the swap hides the row and the caption at once, and they
    // return only with the next turn of the cards.
    EXPECT_FALSE(pick->containerTestHero->gameObject()->activeSelf());
    EXPECT_EQ(pick->textHeroTest->color().a, 0);
    stepSeconds(PopupClaimHeroAtStart::kFlipDelay + PopupClaimHeroAtStart::kSwapFadeSeconds + 0.2);
    EXPECT_TRUE(pick->containerTestHero->gameObject()->activeSelf());
    EXPECT_NEAR(pick->textHeroTest->color().a, 1, 0.02f);
    EXPECT_EQ(pick->layout->anchoredPosition().x, 0);
    EXPECT_EQ(cardsOpen(), 3);
}

TEST_F(StartPick, ASwapDuringTheOpeningDealsWhereTheRowsEnd) {
    auto* pick = CanvasGlobal::instance()->showPopup<PopupClaimHeroAtStart>();
    ASSERT_NE(pick, nullptr);
    // Half a second in, the title is still fading and the rows stand at their start position. The
    // swap has to cut the opening short and jump to its end state.
    stepSeconds(0.5);
    pick->onClickSwap();
    EXPECT_EQ(pick->layout->anchoredPosition().x, 0) << "the new deal is not left off screen";
    EXPECT_EQ(pick->textDescription->color().a, 1);
    stepSeconds(PopupClaimHeroAtStart::kFlipDelay + 0.8);
    EXPECT_TRUE(pick->buttonClaim->activeSelf());
    // Two swaps are given in all, and a swap made during the opening uses one up like any other.
    EXPECT_EQ(pick->swapLeft(), 1);
}

TEST_F(StartPick, TheSecondSwapCostsAnAdAndIsUsedOnlyWhenTheAdPays) {
    PopupClaimHeroAtStart* pick = open();
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(pick->swapAds->isPositive()) << "the first swap is free";
    pick->onClickSwap();
    stepSeconds(1.5);
    EXPECT_EQ(pick->swapLeft(), 1);
    EXPECT_TRUE(pick->buttonSwap->activeSelf());
    EXPECT_TRUE(pick->swapAds->isPositive());
    for (AdAnswer answer : {AdAnswer::NoneReady, AdAnswer::Refused}) {
        setAds(answer);
        // The tap is made with the swap in hand but no paying ad. Both the count and the button
        // must come through unchanged, so that the player can try again.
        pick->onClickSwap();
        stepSeconds(1.5);
        EXPECT_EQ(pick->swapLeft(), 1) << "a refused or missing ad keeps the swap";
        EXPECT_TRUE(pick->buttonSwap->activeSelf());
    }
    setAds(AdAnswer::Rewarded);
    pick->onClickSwap();
    stepSeconds(1.5);
    EXPECT_EQ(pick->swapLeft(), 0);
    EXPECT_FALSE(pick->buttonSwap->activeSelf());
    // A further call with nothing left must not take the count below 0, even with an ad that would
    // pay.
    pick->onClickSwap();
    EXPECT_EQ(pick->swapLeft(), 0);
}

TEST_F(StartPick, TheLegendaryTryOutComesFromTheSecondRunOn) {
    PopupClaimHeroAtStart* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->groupTestHero->activeSelf()) << "not on the very first run";
    first->closeWithoutAnimation();
    step(2);
    callbacks = 0;
    // The first window has to be closed before this. The run is then marked as a later one and the
    // party emptied, so that the size check at the end counts only what this pick brings.
    player->playedFirstGame();
    player->clearListHero();
    PopupClaimHeroAtStart* pick = open();
    ASSERT_TRUE(pick->groupTestHero->activeSelf());
    ASSERT_NE(pick->testHero(), nullptr);
    EXPECT_EQ(pick->testHero()->heroAsset->grade, Grade::Legendary);
    ASSERT_EQ(pick->listHero().size(), 3u);
    // Position 1 is the one given up for the try-out hero, so the heroes at 0 and 2 must stay. The
    // ids are copied now because the window closes before they are compared.
    std::vector<int> kept{pick->listHero()[0]->id(), pick->listHero()[2]->id()};
    const int testId = pick->testHero()->id();
    setAds(AdAnswer::Refused);
    pick->onClickTestHero(1);
    stepSeconds(1);
    EXPECT_EQ(player->listHero.size(), 0u) << "a refused ad changes nothing";
    EXPECT_EQ(callbacks, 0);
    setAds(AdAnswer::Rewarded);
    pick->onClickTestHero(1);
    stepSeconds(Popup::kCloseWaitSeconds + 0.2);
    EXPECT_EQ(callbacks, 1);
    // Two of the dealt heroes and the legendary one, which joins at one star.
    ASSERT_EQ(player->listHero.size(), 3u);
    for (int id : kept) EXPECT_NE(player->getHero(id), nullptr) << id;
    RHero* legendary = player->getHero(testId);
    ASSERT_NE(legendary, nullptr);
    EXPECT_EQ(legendary->star, 1);
}

// Both rows, their texts and every button inside the window and clear of one another, each row centred:
// a row narrower than its cards once pushed them off to one side and over the window's edge. On the first
// run, with no try-out row, the deal and its texts move down into the room the row leaves, and the window
// keeps its size; a later run puts them back.
TEST_F(StartPick, TheDealAndTheTryOutFitTheWindowClearOfOneAnother) {
    struct Box {
        std::string name;
        float left, bottom, right, top;
    };
    auto boxOf = [](engine::RectTransform* rect, const std::string& name) {
        // Corner 0 is the lower left and corner 2 the upper right. The two are enough for the
        // whole box because nothing here is turned.
        engine::Vector3 c[4];
        rect->getWorldCorners(c);
        return Box{name, c[0].x, c[0].y, c[2].x, c[2].y};
    };
    float firstRunWindowHeight = 0;
    for (const bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first run" : "a later run");
        if (!firstRun) player->playedFirstGame();
        PopupClaimHeroAtStart* pick = open();
        ASSERT_NE(pick, nullptr);
        ASSERT_EQ(pick->groupTestHero->activeSelf(), !firstRun);
        const Box window = boxOf(pick->gameObject()->rectTransform(), "window");
        if (firstRun) {
            // Kept outside the loop's body so that the later run can be measured against it.
            firstRunWindowHeight = window.top - window.bottom;
            EXPECT_FLOAT_EQ(pick->layout->localPosition().y, -465);
            EXPECT_FLOAT_EQ(pick->textTitle->transform()->localPosition().y, 278);
            EXPECT_FLOAT_EQ(pick->textDescription->transform()->localPosition().y, 178);
        } else {
            EXPECT_FLOAT_EQ(window.top - window.bottom, firstRunWindowHeight);
            EXPECT_GT(pick->layout->position().y, pick->containerTestHero->position().y)
                << "the deal stands above the try-out row again";
        }
        std::vector<Box> pieces;
        auto rowOf = [&](engine::RectTransform* row, const std::string& name) {
            // Puts the cards in their places now, as their corners are read straight after.
            engine::LayoutRebuilder::forceRebuildLayoutImmediate(row);
            // An ASSERT inside a lambda leaves only the lambda, so a wrong count is reported and
            // the test goes on to the buttons.
            ASSERT_EQ(row->transform()->childCount(), PopupClaimHeroAtStart::kDealCount) << name;
            float middle = 0;
            for (int i = 0; i < row->transform()->childCount(); ++i) {
                pieces.push_back(boxOf(row->transform()->getChild(i)->gameObject()->rectTransform(), name + std::to_string(i)));
                middle += (pieces.back().left + pieces.back().right) / 2;
            }
            // The mean of the cards' middles has to match the middle of the window within one
            // unit, so a row pushed to one side fails even if all its cards still fit.
            EXPECT_NEAR(middle / PopupClaimHeroAtStart::kDealCount, (window.left + window.right) / 2, 1) << name << " is centred";
        };
        rowOf(pick->layout.get(), "deal");
        if (!firstRun) rowOf(pick->containerTestHero.get(), "try-out");
        std::vector<engine::GameObject*> buttons{pick->buttonClaim.get(), pick->buttonSwap.get()};
        if (!firstRun)
            for (const auto& button : pick->listButtonTest) buttons.push_back(button.get());
        for (engine::GameObject* button : buttons) {
            ASSERT_TRUE(button->activeSelf()) << button->name();
            pieces.push_back(boxOf(button->rectTransform(), button->name()));
        }
        // A text takes the room its words need, around the middle of its box.
        std::vector<engine::Text*> texts{pick->textDescription.get(), pick->textRemainingSwapFree.get()};
        if (!firstRun) texts.push_back(pick->textHeroTest.get());
        for (engine::Text* text : texts) {
            const Box room = boxOf(text->gameObject()->rectTransform(), text->gameObject()->name());
            const float x = (room.left + room.right) / 2, y = (room.bottom + room.top) / 2;
            // Half of the width and height that the words need, to be laid out on both sides of
            // the middle.
            const float w = text->preferredWidth() / 2, h = text->preferredHeight() / 2;
            pieces.push_back({room.name, x - w, y - h, x + w, y + h});
        }
        for (const Box& a : pieces) {
            EXPECT_TRUE(a.left >= window.left && a.right <= window.right && a.bottom >= window.bottom && a.top <= window.top)
                << a.name << " leaves the window";
            for (const Box& b : pieces) {
                // All pieces lie in one vector, so comparing addresses takes each pair once and
                // skips a piece against itself.
                if (&a >= &b) continue;
                // The comparisons are strict, so pieces that only touch are allowed: one ending at
                // 100 and the next starting at 100 do not overlap.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top) << a.name << " over " << b.name;
            }
        }
        // The first window has to be out of the way before the second pass opens its own.
        pick->closeWithoutAnimation();
        step(2);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class HeroInfo : public testing::RunWindowsFixture {
protected:
    void SetUp() override {
        RunWindowsFixture::SetUp();
        startWindows();
        scenekit::registerOfferTemplates();
    }
    // Takes the first hero of the grade in the design list, or nullptr if there is none, so
    // callers check before they build a hero from it.
    const HeroAsset* heroOf(Grade grade) {
        for (const HeroAsset& asset : PersistenceAsset::instance().listHero)
            if (asset.grade == grade) return &asset;
        return nullptr;
    }
};

TEST_F(HeroInfo, StarsAndTheEvolveButtonFollowTheHero) {
    struct Row {
        Grade grade;
        int star;
        bool evolve;
    };
    // In these rows the evolve button needs three stars and a grade of Rare or Epic. A Legendary
    // hero at three stars has no button, and neither does an Epic one at two.
    for (Row row : {Row{Grade::Epic, 3, true}, Row{Grade::Rare, 3, true}, Row{Grade::Legendary, 3, false}, Row{Grade::Epic, 2, false},
                    Row{Grade::Common, 1, false}}) {
        const HeroAsset* asset = heroOf(row.grade);
        ASSERT_NE(asset, nullptr);
        auto hero = std::make_shared<RHero>(asset, player, row.star);
        PopupHeroInfoInGame* info = PopupHeroInfoInGame::show(hero);
        ASSERT_NE(info, nullptr);
        int stars = 0;
        for (const auto& star : info->listStar) stars += star->gameObject()->activeSelf();
        EXPECT_EQ(stars, row.star);
        EXPECT_EQ(info->buttonBlue->gameObject()->activeSelf(), row.evolve) << static_cast<int>(row.grade) << " " << row.star;
        EXPECT_EQ(info->selectedTab(), 0);
        EXPECT_TRUE(info->panelTalents->panelRoot->activeSelf());
        EXPECT_FALSE(info->panelAttribute->panelRoot->gameObject()->activeSelf());
        const int power = HeroHelper::getHeroPower(*hero);
        EXPECT_EQ(info->textPower->text(), std::to_string(power));
        // The grade reads from its stone and ribbon too, the element from the header.
        const auto shows = [](const engine::Image* image, const std::string& path) {
            const auto expected = LobbySprites::load(path);
            const engine::Sprite* shown = image->sprite().get();
            // Sprites are compared by name, texture and size and not by address, so two loads of
            // the same picture count as equal. A missing picture on either side fails.
            return shown && expected && shown->name == expected->name && shown->texture == expected->texture &&
                   shown->rect.width == expected->rect.width && shown->rect.height == expected->rect.height;
        };
        EXPECT_TRUE(shows(info->iconStoneGrade.get(), LobbySprites::stoneGrade(row.grade)));
        EXPECT_TRUE(shows(info->ribbon.get(), LobbySprites::ribbonGrade(row.grade)));
        EXPECT_TRUE(shows(info->UITop.get(), LobbySprites::elemental(asset->elemental)));
        info->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(HeroInfo, TheStatsTabListsEachBaseStatOnAlternatingRows) {
    auto hero = player->listHero.front();
    PopupHeroInfoInGame* info = PopupHeroInfoInGame::show(hero);
    ASSERT_NE(info, nullptr);
    info->onTabStats();
    EXPECT_TRUE(info->panelAttribute->panelRoot->gameObject()->activeSelf());
    EXPECT_FALSE(info->panelTalents->panelRoot->activeSelf());
    engine::Transform* rows = info->panelAttribute->layoutAttribute.get();
    ASSERT_EQ(rows->childCount(), static_cast<int>(hero->heroAsset->mapBaseStat.size()));
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->getChild(i)->gameObject()->getComponent<ILvAttribute>();
        // The frames take turns, starting with the positive one on row 0, to keep neighbouring
        // rows apart.
        EXPECT_EQ(row->itemNodeFrame->isPositive(), i % 2 == 0) << i;
        EXPECT_FALSE(row->textValue->text().empty()) << i;
    }
    // A space goes in before a capital inside the name, while the first letter gets none, which is
    // why Hp comes out unchanged.
    EXPECT_EQ(ILvAttribute::FormatString("AtkSpeed"), "Atk Speed");
    EXPECT_EQ(ILvAttribute::FormatString("Hp"), "Hp");
}

TEST_F(HeroInfo, TheSkillTabListsTheTalentsWithTheirLocksByTheHerosLevel) {
    auto hero = player->listHero.front();
    const HeroAsset& asset = *hero->heroAsset;
    PopupHeroInfoInGame* info = PopupHeroInfoInGame::show(hero);
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->panelTalents->listItemTalent.empty());
    const int level = HeroHelper::heroLevels().getLevel(asset.id, 0);
    for (std::size_t i = 0; i < info->panelTalents->listItemTalent.size(); ++i) {
        IlvHeroTalent* row = info->panelTalents->listItemTalent[i].get();
        // Row i belongs to entry i + 1 of skillUpgrade, so entry 0 has no row. With four entries,
        // rows 0 to 2 are on and any further ones are switched off.
        const bool hasText = i + 1 < asset.skillUpgrade.size();
        EXPECT_EQ(row->gameObject()->activeSelf(), hasText) << i;
        if (!hasText) continue;
        EXPECT_EQ(row->levelToUnlock, HeroHelper::getUnlockLevelForTalent(static_cast<int>(i)));
        EXPECT_FALSE(row->TextInforTalent->text().empty()) << i;
        // The lock shows while the level is below the one needed, and a hero exactly at that level
        // has the talent open.
        EXPECT_EQ(row->makerLocked->activeSelf(), level < row->levelToUnlock) << i;
    }
}

TEST_F(HeroInfo, TheUpgradeTapCountsNoQuestOrAchievementStep) {
    PopupHeroInfoInGame* info = PopupHeroInfoInGame::show(player->listHero.front());
    ASSERT_NE(info, nullptr);
    // Both values are read before the taps, since either may already hold a count. Twenty taps
    // leave a wrongly counted step plenty of chances to show.
    const float achieved = AchievementHelper::getCurrentValue(AchievementType::UpgradeHero);
    const TimedRewardSnapshot quest = QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceHero);
    for (int i = 0; i < 20; ++i) info->panelTalents->onClickUpgrade();
    EXPECT_EQ(AchievementHelper::getCurrentValue(AchievementType::UpgradeHero), achieved);
    EXPECT_EQ(QuestHelper::getRewardSnapshot(TimedRewardId::QdEnhanceHero).availableCount, quest.availableCount);
}

TEST_F(HeroInfo, EvolveHidesThePreviewAtOnceAndClosesTheWindow) {
    const HeroAsset* asset = heroOf(Grade::Epic);
    auto hero = std::make_shared<RHero>(asset, player, 3);
    PopupHeroInfoInGame* info = PopupHeroInfoInGame::show(hero);
    ASSERT_NE(info, nullptr);
    info->onClickButtonBlue();
    // All three checks come before any step, so the preview must be gone in the same call that
    // starts the close. The switched-off button keeps a second tap from evolving again.
    EXPECT_FALSE(info->previewHolder->gameObject()->activeSelf());
    EXPECT_FALSE(info->buttonBlue->interactable());
    EXPECT_TRUE(info->isClosing());
}

TEST_F(HeroInfo, ATapOnAHeroCellOpensItsInformation) {
    ComponentTemplate<ILvHeroPreview> cells(engine::Resources::load<engine::Template>("templates/run/ILvHeroPreview"));
    ILvHeroPreview* cell = cells.instantiate(CanvasGlobal::instanceTransform());
    ASSERT_NE(cell, nullptr);
    cell->setData(player->listHero.front().get());
    cell->onClick();
    step();
    auto* info = findPopup<PopupHeroInfoInGame>(PopupHeroInfoInGame::kTemplateName);
    ASSERT_NE(info, nullptr);
    // The window must hold the party's own hero and not a copy, so the addresses are compared.
    EXPECT_EQ(info->hero(), player->listHero.front().get());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class RewardCell : public testing::RunWindowsFixture {
protected:
    void SetUp() override {
        RunWindowsFixture::SetUp();
        startWindows();
        ComponentTemplate<ILvPackageReward> rows(engine::Resources::load<engine::Template>("templates/rows/ILvPackageReward"));
        cell = rows.instantiate(CanvasGlobal::instanceTransform());
    }
    std::vector<ItemResource*> icons() {
        std::vector<ItemResource*> found;
        // A cell without a container of its own holds its icons directly.
        engine::Transform* c = cell->iconContainer ? cell->iconContainer.get() : cell->transform();
        for (int i = 0; i < c->childCount(); ++i)
            if (engine::GameObject* go = c->getChild(i)->gameObject(); !go->isDestroyed())
                if (auto* icon = go->getComponent<ItemResource>()) found.push_back(icon);
        return found;
    }
    ILvPackageReward* cell = nullptr;
};

TEST_F(RewardCell, TheFrameTakesTheGradesPicture) {
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->frame);
    // Starts from the picture the template brings, if it has one, so even the first grade has to
    // change something.
    std::string last = cell->frame->sprite() ? cell->frame->sprite()->name : "";
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legendary}) {
        cell->setFrameByGrade(grade);
        ASSERT_NE(cell->frame->sprite(), nullptr);
        EXPECT_NE(cell->frame->sprite()->name, last) << "each grade has its own frame";
        last = cell->frame->sprite()->name;
        // Differing from the one before does not prove that the picture is the right one. This
        // compares it with the one stored for the grade.
        const auto expected = engine::Resources::load<engine::Sprite>(CardLook::framePath(grade));
        ASSERT_NE(expected, nullptr) << static_cast<int>(grade);
        ASSERT_NE(cell->frame->sprite(), nullptr);
        EXPECT_EQ(cell->frame->sprite()->name, expected->name) << static_cast<int>(grade);
    }
}

TEST_F(RewardCell, ASecondRewardReplacesTheIconAndTheDoubleIsTwiceTheReward) {
    ASSERT_NE(cell, nullptr);
    cell->hideTextAmount();  // no icon yet: nothing happens
    cell->setData(PackageItem(RewardType::Gold, 10, 0), false, true);
    cell->setData(PackageItem(RewardType::Diamond, 25, 0), false, true);
    // Gives the replaced icon a step to go before the icons are counted.
    step();
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(cell->packageReward.rewardType, RewardType::Diamond);
    for (int tap = 0; tap < 2; ++tap) {
        // The amount is worked out from packageReward each time: 25 gives 50 on the first tap and
        // 50 again on the second. Doubling the shown text would give 100.
        cell->onClaimOnceMore();
        ASSERT_NE(icons().front()->textAmount, nullptr);
        EXPECT_NE(icons().front()->textAmount->text().find("50"), std::string::npos) << "twice the reward, not twice the shown amount";
    }
    cell->hideTextAmount();
    EXPECT_FALSE(icons().front()->textAmount->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
