// The board's battle events: the survival ladder's foes and wave rewards, its ad skip, the defensive
// combat's window, the boss world's carried hp and its face-down reward cards.
#include <gtest/gtest.h>

#include "src/board/player/RHero.h"
#include "src/data/stages/StageHelper.h"
#include "src/events/battles/PopupBattleBossWorld.h"
#include "src/events/battles/PopupDefensiveCombat.h"
#include "src/events/battles/PopupFightForSurvival.h"
#include "src/events/battles/PopupRewardBattleBossWorld.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/widgets/ItemNode.h"
#include "tests/events/WheelFixture.h"

namespace game::testing {
namespace {

// Starts the wheels, registers the village and dungeon templates, and reads event state through
// the MetaBattleEvent singleton. State set on that singleton is what a popup finds when it opens,
// so a test sets it up before calling open().
class BattleEventsTest : public WheelFixture {
protected:
    void SetUp() override {
        startWheels();
        scenekit::registerVillageTemplates();
        scenekit::registerDungeonTemplates();
        // Whatever the start-up left showing or queued is dropped here, so that a test's own popup
        // does not have to wait behind it.
        queue->closeCurrentPopupAndClear();
        step(2);
    }
    MetaBattleEvent* events() { return MetaBattleEvent::instance(); }
    template <class P>
    P* open() {
        // Two frames pass before the popup is returned, so callers check it after its start-up
        // frames and not in the middle of them.
        P* popup = CanvasGlobal::instance()->showPopup<P>();
        step(2);
        return popup;
    }
    void beatWaves(int n) {
        // Stands in for won battles: one counter update per wave, with no fight played.
        for (int i = 0; i < n; ++i) events()->updateCurrentWave();
    }
};

TEST_F(BattleEventsTest, TheLadderFacesElitesThenBossesAndPaysByWave) {
    // The argument counts waves already beaten, so 5 means the player now faces the sixth. Elites
    // are expected up to there, and bosses once 6 are beaten.
    for (int beaten : {0, 3, 5}) {
        const EnemyAsset* foe = PopupFightForSurvival::takeEnemy(beaten);
        ASSERT_NE(foe, nullptr);
        EXPECT_TRUE(GcBattle::isEliteId(foe->id)) << foe->id;
    }
    for (int beaten : {6, 9}) {
        const EnemyAsset* foe = PopupFightForSurvival::takeEnemy(beaten);
        ASSERT_NE(foe, nullptr);
        // A ladder boss is recognised by an id strictly above the boss world's boss, so that boss
        // itself would not pass here.
        EXPECT_GT(foe->id, MetaBattleEvent::kBossWorldBossId);
    }
    // These rows sit on the steps of the multiplier: wave 6 still pays once, 7 and 8 pay double, 9
    // pays triple.
    const std::pair<int, int> multipliers[] = {{1, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}};
    for (auto [wave, m] : multipliers) EXPECT_EQ(PopupFightForSurvival::victoryMultiplier(wave), m) << wave;
    bool done = false;
    // The callback sets a local flag, which must still be false while the claim popup is up: the
    // flow goes on after the claim, not at the grant.
    PopupFightForSurvival::grantWaveReward(5, [&done] { done = true; });
    step(2);
    auto* claim = findPopup<PopupClaimCardReward>("PopupClaimCardReward");
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->heroes().empty());
    EXPECT_FALSE(done);
}

TEST_F(BattleEventsTest, TenWavesBeatenShowTheClearedLadder) {
    beatWaves(10);
    auto* popup = open<PopupFightForSurvival>();
    ASSERT_NE(popup, nullptr);
    // The node has two sides, fight as positive and cleared as negative. Ten beaten waves must
    // turn it to the cleared side and disable the ad button.
    EXPECT_FALSE(popup->nodeFightOrClear->isPositive());
    EXPECT_FALSE(popup->buttonAd->interactable());
    EXPECT_FALSE(popup->onBackPress());
}

TEST_F(BattleEventsTest, TheAdSkipCountsAWaveOnlyWhenTheAdPaid) {
    setAds(AdAnswer::Refused);
    auto* popup = open<PopupFightForSurvival>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->nodeFightOrClear->isPositive());
    EXPECT_TRUE(GcBattle::isEliteId(popup->enemyId));
    popup->onClickButtonAd();
    stepSeconds(0.5);  // the ad's end is reported on a later frame
    EXPECT_EQ(events()->currentWaveSurvival(), 0);
    // After a refused ad the button stays visible and takes taps, so the player can try again; the
    // second half of the test relies on this.
    EXPECT_TRUE(popup->buttonAd->gameObject()->activeSelf());
    EXPECT_TRUE(popup->buttonAd->interactable());
    setAds(AdAnswer::Rewarded);
    popup->onClickButtonAd();
    stepSeconds(0.5);  // the ad's end is reported on a later frame
    EXPECT_EQ(events()->currentWaveSurvival(), 1);
    // A paid ad moves the counter from 0 to 1 and takes the button away.
    EXPECT_FALSE(popup->buttonAd->gameObject()->activeSelf());
}

TEST_F(BattleEventsTest, TheDefensiveCombatShowsItsTimeAndHoldsTheBackKey) {
    auto* popup = open<PopupDefensiveCombat>();
    ASSERT_NE(popup, nullptr);
    // The expected text is built from the localized suffix, so the check holds in whichever
    // language is loaded.
    EXPECT_EQ(popup->textTimeBattle->text(), "45" + engine::Texts::get("battleEvent.secondsSuffix"));
    EXPECT_FALSE(popup->onBackPress());
}

TEST_F(BattleEventsTest, TheBossWorldShowsTheHpItCarries) {
    // Stage 1 is selected before the window opens, because the 40000 hp expected below are checked
    // for that stage.
    StageHelper::setCurrentSelected(1);
    auto* first = open<PopupBattleBossWorld>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bossId, MetaBattleEvent::kBossWorldBossId);
    EXPECT_FLOAT_EQ(first->hpBar->value(), 1.0f);
    EXPECT_EQ(first->currentHp->text(), display::NumberFormat::formatNumber(40000));
    EXPECT_TRUE(events()->reenableDiceOnClose);
    first->Close();
    stepSeconds(1.0);
    // Both calls come after the first window has closed and before the second opens, which has to
    // pick up the carried value: 10000 of 40000 hp fills the bar to 0.25.
    events()->increaseCountFightSacrifice();
    events()->setHpEnemyNextFight(10000);
    auto* again = open<PopupBattleBossWorld>();
    EXPECT_FLOAT_EQ(again->hpBar->value(), 0.25f);
    EXPECT_EQ(again->currentHp->text(), display::NumberFormat::formatNumber(10000));
}

TEST_F(BattleEventsTest, TurnedRewardCardsMergeAndNoneTurnedClaimsNothing) {
    auto* popup = open<PopupRewardBattleBossWorld>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(events()->countCardCanPick(), 3);
    int heroes = 0, cards = 0;
    for (const auto& card : popup->listRandomCard) {
        // Blank cards are skipped, so the two counts cover real prizes, whichever slots they lie
        // in.
        if (card->isEmptyCard()) continue;
        heroes += card->getRHero() ? 1 : 0;
        cards += card->getCardStarHolder() ? 1 : 0;
    }
    EXPECT_EQ(heroes, 3);
    EXPECT_EQ(cards, 3);
    // Two turned cards of one hero give that hero one star more than the offer.
    const HeroAsset* asset = PersistenceAsset::instance().getHero(8);
    // Overwrites two slots with the same hero at star 1, making the merge certain whatever was
    // dealt. The empty optional says that the slot holds no magic card.
    popup->listRandomCard[0]->setData(std::make_shared<RHero>(asset, player, 1), std::nullopt);
    popup->listRandomCard[1]->setData(std::make_shared<RHero>(asset, player, 1), std::nullopt);
    popup->listRandomCard[0]->onClick();
    popup->listRandomCard[1]->onClick();
    step();
    // Two of the three picks are spent.
    EXPECT_EQ(events()->countCardCanPick(), 1);
    // Collects the turned cards into heroesToClaim and cardsToClaim. It is called by hand so that
    // the merged result can be read before the popup closes: two heroes of star 1 become one of
    // star 2.
    popup->getRewardToClaim();
    ASSERT_EQ(popup->heroesToClaim.size(), 1u);
    EXPECT_EQ(popup->heroesToClaim[0]->star, 2);
    EXPECT_TRUE(popup->cardsToClaim.empty());
    popup->Close();
    stepSeconds(1.0);
    // The party is counted after the first popup has closed, so its claim cannot disturb the
    // comparison below.
    const std::size_t party = player->listHero.size();
    auto* none = open<PopupRewardBattleBossWorld>();
    bool closed = false;
    none->setData([&closed] { closed = true; });
    none->Close();
    stepSeconds(1.0);
    // The callback must run even when no card was turned, otherwise whoever opened the popup would
    // wait forever.
    EXPECT_TRUE(closed);
    EXPECT_EQ(player->listHero.size(), party);
}

// The extra pick is offered once per popup: the button goes at the tap, and only a watched ad adds a pick.
TEST_F(BattleEventsTest, TheExtraPickButtonGoesAtTheTapWhateverTheAdsOutcome) {
    // The picks column is a total on a base of three, so picks - 3 is the expected gain: 0, 0 and
    // 1.
    const struct {
        AdAnswer answer;
        int picks;
    } rows[] = {{AdAnswer::NoneReady, 3}, {AdAnswer::Refused, 3}, {AdAnswer::Rewarded, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.answer));
        setAds(row.answer);
        auto* popup = open<PopupRewardBattleBossWorld>();
        ASSERT_NE(popup, nullptr);
        // The button is shown by force, so that its vanishing below can be put down to the tap.
        popup->buttonYellow->setActive(true);
        const int before = events()->countCardCanPick();
        popup->onClick();
        stepSeconds(2);
        EXPECT_FALSE(popup->buttonYellow->gameObject()->activeSelf());
        EXPECT_EQ(events()->countCardCanPick() - before, row.picks - 3);
        // Calls the handler directly, since a hidden button would not pass a tap on. In the
        // rewarded row a second gain would show here as 2 instead of 1.
        popup->onClick();
        stepSeconds(2);
        EXPECT_EQ(events()->countCardCanPick() - before, row.picks - 3) << "a second tap asks nothing";
        popup->Close();
        stepSeconds(1);
        // Leaves nothing queued, so the next row starts with a fresh popup.
        queue->closeCurrentPopupAndClear();
        step(2);
    }
}

}  // namespace
}  // namespace game::testing
