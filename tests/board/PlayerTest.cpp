/*
 * Checks the player's roster, cards, currencies and buffs through the calls the game makes,
 * together with the events they raise. A recorder turns the events into short text lines, so a
 * test can compare content, order and number at once; tests that add heroes or cards first usually
 * clear those lines before the step they look at. Synergy and card buffs are derived from what the
 * player holds, so many tests read them before and after a change. The fixture sets up a run and
 * steps one frame, since offers depend on data the run prepares then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/PlayerBot.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {
namespace {

// Writes one line per roster, card and currency event, in the order they are heard.
class Recorder : public IEventListener<OnPurchaseHeroEvent>,
                 public IEventListener<OnRemoveHero>,
                 public IEventListener<OnHeroUpdateHpEvent>,
                 public IEventListener<OnPurchaseMagicCardEvent>,
                 public IEventListener<OnRemoveMagicCard>,
                 public IEventListener<UpdateUiIngameCoinEvent>,
                 public IEventListener<UpdateUiInGameDiamond> {
public:
    std::vector<std::string> lines;
    // Null until the fixture sets it; without a player the card event is still written down but no
    // buff is read.
    Player* player = nullptr;
    // The card buff seen while the card event is raised.
    BuffValue cardBuffAtEvent;

    // Each event type has its own listener base and needs its own registration; one left out would
    // leave no lines, and a test expecting silence would pass for the wrong reason.
    Recorder() {
        EventManager::AddListener<OnPurchaseHeroEvent>(this);
        EventManager::AddListener<OnRemoveHero>(this);
        EventManager::AddListener<OnHeroUpdateHpEvent>(this);
        EventManager::AddListener<OnPurchaseMagicCardEvent>(this);
        EventManager::AddListener<OnRemoveMagicCard>(this);
        EventManager::AddListener<UpdateUiIngameCoinEvent>(this);
        EventManager::AddListener<UpdateUiInGameDiamond>(this);
    }
    void OnEvent(OnPurchaseHeroEvent e) override { lines.push_back("buy " + std::to_string(e.newHeroPurchased->id())); }
    void OnEvent(OnRemoveHero e) override { lines.push_back("remove " + std::to_string(e.hero->id())); }
    void OnEvent(OnHeroUpdateHpEvent e) override { lines.push_back("hp " + std::to_string(e.hero->id())); }
    void OnEvent(OnPurchaseMagicCardEvent e) override {
        lines.push_back("card " + std::to_string(e.newCardStarHolderPurchased.magicCardAsset->id));
        // Read inside the handler on purpose: this catches the buff as listeners see it, which may
        // differ from its value once addMagicCard returns.
        if (player) cardBuffAtEvent = player->magicCardBuff().getBuffValue(MagicCardHelper::buildTargetKey(*e.newCardStarHolderPurchased.magicCardAsset));
    }
    void OnEvent(OnRemoveMagicCard e) override { lines.push_back("uncard " + std::to_string(e.cardStarHolder.magicCardAsset->id)); }
    void OnEvent(UpdateUiIngameCoinEvent) override { lines.push_back("coin"); }
    void OnEvent(UpdateUiInGameDiamond) override { lines.push_back("gem"); }
};

class PlayerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        HeroHelper::instance().init();
        player = engine::GameObject::create("Player")->addComponent<PlayerMain>();
        recorder.player = player;
        // Offers are drawn against the run's count of designs per grade, which it makes on its first frame.
        auto* run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        // No die is built here, and the run has to know that before its first frame.
        run->hasSceneRollingDice = false;
        step();
    }
    const PersistenceAsset& data() { return PersistenceAsset::instance(); }
    const HeroAsset* hero(int id) { return data().getHero(id); }
    // A loose record for the player: setData fills in design and star, but the roster does not
    // change until a test passes the record on.
    std::shared_ptr<RHero> offer(int id, int star) {
        auto h = std::make_shared<RHero>();
        h->setData(player, hero(id), star);
        return h;
    }
    // Finds the first card with this id and element. The element must match exactly, so the
    // default finds only cards without one, while a stat of None accepts any stat. Gives null when
    // nothing matches.
    const MagicCardAsset* card(MagicCardId id, Elemental elemental = Elemental::None, StatType stat = StatType::None) {
        for (const MagicCardAsset& c : data().listMagicCard)
            if (c.cardId == id && c.elemental == elemental && (stat == StatType::None || c.buffTarget.stat == stat)) return &c;
        return nullptr;
    }

    PlayerMain* player = nullptr;
    Recorder recorder;
};

TEST_F(PlayerTest, CoinsTakeTheGainFactorAndTruncateAndAnnounceOnlyWhenAsked) {
    player->updateCoin(10.7f, false);
    EXPECT_FLOAT_EQ(player->currencyCoin(), 10.7f);
    // The fraction is kept in the balance and dropped only when read as a whole number.
    EXPECT_EQ(player->currencyCoinInt(), 10);
    EXPECT_TRUE(recorder.lines.empty());

    // A second player starts from a zero balance, and the recorder hears its events too, as it
    // listens to all players.
    PlayerMain* fresh = engine::GameObject::create("Other")->addComponent<PlayerMain>();
    fresh->updateCoin(-0.5f, true);
    EXPECT_FLOAT_EQ(fresh->currencyCoin(), -0.5f);
    // Truncation goes toward zero, so -0.5 reads as 0 and not as -1.
    EXPECT_EQ(fresh->currencyCoinInt(), 0);
    fresh->coinGainBonus = 0.5f;
    fresh->updateCoin(10, false);
    // The bonus raises the gain to 10 * 1.5 = 15, and -0.5 + 15 = 14.5.
    EXPECT_FLOAT_EQ(fresh->currencyCoin(), 14.5f);
    fresh->updateGem(2.9f, true);
    EXPECT_EQ(fresh->currencyDiamondInt(), 2);
    // Of the updates above, only the two that passed true are announced.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"coin", "gem"}));
}

TEST_F(PlayerTest, SurvivorsRaiseHpLastFirstAndTheRosterKeepsItsOwnList) {
    for (int id : {1, 2, 3}) player->addHero(hero(id), 1);
    recorder.lines.clear();
    std::vector<RHero*> survivors{player->getHero(1), player->getHero(3)};
    player->updateListHero(survivors);
    // The roster is walked from its end: hero 3 survives, hero 2 is dropped, hero 1 survives.
    // Going backwards lets entries be removed without skipping the ones still to come.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"hp 3", "remove 2", "hp 1"}));
    // Emptying the caller's list must not touch the roster, which would happen if the player kept
    // a reference to it.
    survivors.clear();
    ASSERT_EQ(player->listHero.size(), 2u);
    EXPECT_EQ(player->listHero[0]->id(), 1);
    EXPECT_EQ(player->mapHeroCountProfession().at(Profession::Vanguard), 1);  // hero 2 left, hero 3 stayed
}

TEST_F(PlayerTest, ClearingRemovesEachHeroOnceAndLeavesZeroCounts) {
    for (int id : {4, 8, 16, 20}) player->addHero(hero(id), 1);
    recorder.lines.clear();
    player->clearListHero();
    // Four heroes give four lines in total, so clearing raises one removal for each and no other
    // recorded event.
    EXPECT_EQ(recorder.lines.size(), 4u);
    EXPECT_TRUE(player->listHero.empty());
    // The entry has to stay in the map with a zero, as at() throws on a missing key.
    EXPECT_EQ(player->mapHeroCountElemental().at(Elemental::Fire), 0);
    EXPECT_EQ(player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire), BuffValue{});
}

TEST_F(PlayerTest, AFullRosterHandsOverWhileACopyOfAHeldHeroUpgrades) {
    for (int id : {1, 2, 3, 4, 5, 6}) player->addHero(hero(id), 1);
    recorder.lines.clear();
    // The roster is full with six and hero 7 is not among them, so it neither joins nor raises a
    // purchase.
    player->checkToAddToListHero(offer(7, 1), false, true);
    EXPECT_EQ(player->listHero.size(), 6u);
    EXPECT_EQ(player->getHero(7), nullptr);
    // Hero 3 is already held, so the full roster does not matter: the offer only raises its star
    // to 2.
    player->checkToAddToListHero(offer(3, 2), false, true);
    EXPECT_EQ(player->getHero(3)->star, 2);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"buy 3"}));
    // Added past the checks, a seventh hero is refused rather than held beyond the six.
    EXPECT_FALSE(player->onPurchasedHero(offer(7, 1)));
    EXPECT_EQ(player->listHero.size(), 6u);
}

TEST_F(PlayerTest, AnUpgradeKeepsTheRecordAndCountsAndEndsAtFullHp) {
    RHero* held = player->addHero(hero(4), 1);
    // Damaged first, so that the full health checked at the end must come from the upgrade.
    held->updateHp(-50);
    const float oneStarMax = held->maxHp;
    const BuffValue synergy = player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire);
    // Held in a variable so the offer outlives the purchase and its address can be compared with
    // the announced one.
    std::shared_ptr<RHero> incoming = offer(4, 2);
    RHero* announced = nullptr;
    struct Catch : IEventListener<OnPurchaseHeroEvent> {
        RHero** out;
        explicit Catch(RHero** o) : out(o) { EventManager::AddListener<OnPurchaseHeroEvent>(this); }
        void OnEvent(OnPurchaseHeroEvent e) override { *out = e.newHeroPurchased; }
    } catcher(&announced);
    player->onPurchasedHero(incoming);
    EXPECT_EQ(player->getHero(4), held);
    // The event carries the offer, while the roster goes on using its old record. A listener that
    // needs the lasting record should look it up by id instead of keeping this pointer.
    EXPECT_EQ(announced, incoming.get());
    EXPECT_EQ(held->star, 2);
    // The second star multiplies the one-star maximum by 1.15.
    EXPECT_FLOAT_EQ(held->maxHp, oneStarMax * 1.15f);
    EXPECT_TRUE(held->isFullHp());
    // An upgrade is not a new member: counting it twice would give two Fire heroes and switch on
    // the first synergy tier.
    EXPECT_EQ(player->mapHeroCountElemental().at(Elemental::Fire), 1);
    EXPECT_EQ(player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire), synergy);
}

TEST_F(PlayerTest, FireSynergyTiersFollowTheCount) {
    struct Case {
        std::vector<int> heroes;
        float percent;
        int threshold;
    };
    // Fire heroes: 4, 8, 16, 20; thresholds 2 (+10 %) and 4 (+25 %).
    const Case cases[] = {{{4}, 0, 0}, {{4, 8}, 0.10f, 2}, {{4, 8, 16}, 0.10f, 2}, {{4, 8, 16, 20}, 0.25f, 4}};
    for (const Case& c : cases) {
        // Starts each case from an empty roster, so the counts do not carry over from the one
        // before.
        player->clearListHero();
        for (int id : c.heroes) player->addHero(hero(id), 1);
        EXPECT_FLOAT_EQ(player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire).percent, c.percent)
            << c.heroes.size();
        EXPECT_EQ(player->getActivatedBuffThreshold(Elemental::Fire), c.threshold) << c.heroes.size();
    }
    // The last case left four Fire heroes; with 20 gone, three remain, which is below 4 but at
    // least 2, so the lower tier applies again.
    player->onRemoveHero(player->getHero(20));
    EXPECT_FLOAT_EQ(player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire).percent, 0.10f);
    // A rebuild must start from nothing: adding to the old totals would turn 0.10 into 0.20.
    player->buildMapBuffValueCombine();
    EXPECT_FLOAT_EQ(player->getBuffValueCombineElemental(EntityType::Hero, StatType::Atk, Elemental::Fire).percent, 0.10f);
    // A Water hero gets no Fire synergy.
    EXPECT_EQ(player->getHeroAttackBuff(Elemental::Water, Profession::None).percent, 0);
}

TEST_F(PlayerTest, HeroTotalsSumEachSourceOnce) {
    PlayerBot* bot = engine::GameObject::create("Bot")->addComponent<PlayerBot>();
    EXPECT_EQ(bot->getBuffValue(EntityType::Hero, StatType::Atk), BuffValue{});
    BuffHolder relic;
    // Relic keys name the stats they serve, and one key may serve several: HeroAtkDefHp gives its
    // 10 % to Atk and also to Def in the cases below.
    relic.update("HeroAtk", 5, false);
    relic.update("HeroAtkDefHp", 0.1f, true);
    relic.update("HeroCooldownSkill", 0.01f, true);
    bot->updateInnerBuff(relic);
    MagicCardBuff cards;
    cards.update(MagicCardHelper::buildTargetKey(EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::Fire), 0.2f, true);
    cards.update(MagicCardHelper::buildTargetKey(EntityType::Hero, StatType::Atk, MagicCardId::None, Elemental::None), 1, false);
    cards.update(MagicCardHelper::buildTargetKey(EntityType::Hero, StatType::CooldownSkill, MagicCardId::None, Elemental::None), 0.02f, true);
    bot->updateCardBuff(cards);
    struct Case {
        StatType stat;
        Elemental elemental;
        BuffValue total;
    };
    // For Atk with Fire, the flat part is 5 from the relic and 1 from the general card, making 6,
    // and the percent is 0.1 from the relic plus 0.2 from the Fire card. Water misses the Fire
    // card and keeps 0.1. The cooldown adds 0.01 and 0.02.
    const Case cases[] = {
        {StatType::Atk, Elemental::Fire, {6, 0.3f}},
        {StatType::Atk, Elemental::Water, {6, 0.1f}},
        // Without an element the general card term is counted once, not twice.
        {StatType::Atk, Elemental::None, {6, 0.1f}},
        {StatType::Def, Elemental::Fire, {0, 0.1f}},
        {StatType::AtkSpeed, Elemental::Fire, {0, 0}},
        {StatType::CooldownSkill, Elemental::None, {0, 0.03f}},
    };
    for (const Case& c : cases) {
        const BuffValue v = bot->getHeroBuff(c.stat, c.elemental, Profession::Ronin);
        EXPECT_FLOAT_EQ(v.value, c.total.value) << enumName(c.stat) << enumName(c.elemental);
        EXPECT_FLOAT_EQ(v.percent, c.total.percent) << enumName(c.stat) << enumName(c.elemental);
    }
}

TEST_F(PlayerTest, OffersSkipHeldHeroesAtTheStarLimitAndCarryTheNextStar) {
    // With a single grade in the table, the draw can reach nothing but legendary heroes, which
    // keeps the possible offers few and known.
    WeightedRandomizer<Grade> legendary;
    legendary.Add(Grade::Legendary, 1);
    RHero* capped = player->addHero(hero(13), 3);
    RHero* two = player->addHero(hero(20), 2);
    ASSERT_EQ(capped->star, 3);
    // Offers are drawn at random, so the draw is repeated to make a wrong hero more likely to show
    // up.
    for (int round = 0; round < 5; ++round) {
        const auto offers = player->getListHeroStatusAvailable(3, &legendary);
        ASSERT_EQ(offers.size(), 1u);  // 13 is at its limit, so only 20 is offered, and the grade runs out
        EXPECT_EQ(offers[0]->id(), two->id());
        // Hero 20 is held at star 2, so the offer carries the star it would have after being
        // taken, 2 + 1 = 3.
        EXPECT_EQ(offers[0]->star, 3);
        EXPECT_TRUE(offers[0]->isFullHp());
    }
    EXPECT_EQ(two->star, 2);  // an offer changes nothing until it is taken
}

TEST_F(PlayerTest, CardOffersComeDistinctAndRunOutOfGrades) {
    const std::size_t cards = data().listMagicCard.size();
    // Asks for five more than there are cards, so the draw must run out and return a shorter list
    // instead of repeating cards or looping on.
    const auto all = player->getListMagicCardAvailable(static_cast<int>(cards) + 5, nullptr);
    std::set<const MagicCardAsset*> seen;
    for (const auto& entry : all) {
        // insert reports false for a pointer already in the set, so a card offered twice fails
        // here.
        EXPECT_TRUE(seen.insert(entry.magicCardAsset).second);
        // The player holds no cards yet, so each offer starts at star 1.
        EXPECT_EQ(entry.starCount, 1);
    }
    // Only the grades of the card table (Common, Rare, Epic) are drawn, each until it is used up.
    std::size_t drawable = 0;
    for (const MagicCardAsset& c : data().listMagicCard) drawable += c.grade != Grade::Legendary;
    EXPECT_EQ(all.size(), drawable);
    EXPECT_LT(all.size(), cards + 5);
}

TEST_F(PlayerTest, SeededOfferDrawsRepeat) {
    for (int id : {1, 2}) player->addHero(hero(id), 1);
    engine::Random::initState(7);
    const auto first = player->getListHeroStatusAvailable(3, nullptr);
    // The same seed again: the two draws match only if the first one left no other state behind
    // that changes the second.
    engine::Random::initState(7);
    const auto again = player->getListHeroStatusAvailable(3, nullptr);
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(again.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(first[i]->id(), again[i]->id());
}

TEST_F(PlayerTest, CardStarsAndTheBuffRebuildAfterTheEvent) {
    const MagicCardAsset* atkFire = card(MagicCardId::None, Elemental::Fire, StatType::Atk);
    ASSERT_NE(atkFire, nullptr);
    EXPECT_TRUE(player->addMagicCard(MagicCardBuffEntry(atkFire, 1)));
    // A listener that reads the card buff inside this event still gets the old value, here zero;
    // the new one is there once addMagicCard has returned.
    EXPECT_EQ(recorder.cardBuffAtEvent, BuffValue{});  // raised before the rebuild
    EXPECT_NE(player->getBuffValueMagicCard(*atkFire), BuffValue{});
    // The entry's star replaces the held one, so the result is 4 and not 1 + 4, and the card still
    // fills one place in the list.
    player->addMagicCard(MagicCardBuffEntry(atkFire, 4));
    EXPECT_EQ(player->getCardStar(atkFire), 4);
    EXPECT_EQ(player->listCardStarHolder.size(), 1u);
    const auto offers = player->getListMagicCardAvailable(60, nullptr);
    for (const auto& o : offers) {
        if (o.magicCardAsset == atkFire) {
            // An offer for a held card carries the next star, 4 + 1 = 5.
            EXPECT_EQ(o.starCount, 5);
        }
    }
    // Star 5 is the limit, so from here on the card is left out of the offers.
    player->addMagicCard(MagicCardBuffEntry(atkFire, 5));
    for (const auto& o : player->getListMagicCardAvailable(60, nullptr)) EXPECT_NE(o.magicCardAsset, atkFire);

    recorder.lines.clear();
    const BuffValue before = player->getBuffValueMagicCard(*atkFire);
    // This card is not held, so removing it must raise no event and leave the other card's buff as
    // it was.
    player->removeMagicCard(MagicCardBuffEntry(card(MagicCardId::ReviveRare), 1));
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(player->getBuffValueMagicCard(*atkFire), before);
    // Removal goes by the card and not by the star: the entry says 1 while star 5 is held, and the
    // whole card leaves.
    player->removeMagicCard(MagicCardBuffEntry(atkFire, 1));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"uncard " + std::to_string(atkFire->id)}));
    EXPECT_EQ(player->getBuffValueMagicCard(*atkFire), BuffValue{});
}

TEST_F(PlayerTest, CardSlotsStopAtSixAndDebuffDurationSumsBaseValues) {
    EXPECT_EQ(player->durationDebuff(), 0);
    int added = 0;
    // Seven different cards are tried; the seventh finds the list full and gets false, so the
    // count ends at six.
    for (std::size_t i = 0; i < 7; ++i) added += player->addMagicCard(MagicCardBuffEntry(&data().listMagicCard[i], 1)) ? 1 : 0;
    EXPECT_EQ(added, Player::kMaxMagicCard);
    EXPECT_EQ(player->listCardStarHolder.size(), 6u);

    player->clearListHero();
    // Loops over a copy, since removeMagicCard changes the player's own list and would upset a
    // loop running over it.
    for (const MagicCardBuffEntry e : std::vector<MagicCardBuffEntry>(player->listCardStarHolder)) player->removeMagicCard(e);
    float expected = 0;
    for (MagicCardId id : {MagicCardId::DebuffDurationCommon, MagicCardId::DebuffDurationRare, MagicCardId::DebuffDurationEpic}) {
        const MagicCardAsset* c = card(id);
        ASSERT_NE(c, nullptr);
        // The cards are added at star 3, yet the expected sum uses the first listed value, so
        // stars do not change the duration.
        player->addMagicCard(MagicCardBuffEntry(c, 3));
        // Subtracted because durationDebuff gives the sum of the card values with its sign turned
        // round.
        expected -= c->valueIncrement.listValue[0].value;
    }
    EXPECT_FLOAT_EQ(player->durationDebuff(), expected);
}

TEST_F(PlayerTest, HpClampsAndEachChangeAnnouncesOnce) {
    RHero* h = player->addHero(hero(1), 1);
    const float max = h->maxHp;
    ASSERT_GT(max, 0);
    struct Case {
        // Shares are fractions of the maximum health, so the cases hold whatever the hero's real
        // numbers are.
        float startShare;
        void (*change)(RHero&, float max);
        float endShare;
    };
    // The first two overshoot and are clamped: 0.8 + 0.5 = 1.3 ends at 1, and 0.8 - 1.2 = -0.4
    // ends at 0. The last changes nothing, and even so the event is raised once.
    const Case cases[] = {
        {0.8f, [](RHero& r, float m) { r.updateHp(0.5f * m); }, 1},
        {0.8f, [](RHero& r, float m) { r.updateHp(-1.2f * m); }, 0},
        {1.0f, [](RHero& r, float) { r.updateHpPercent(-0.3f); }, 0.7f},
        {0.1f, [](RHero& r, float) { r.healHpUi(0.5f, true); }, 0.6f},
        {1.0f, [](RHero& r, float) { r.updateHp(0); }, 1},
    };
    for (const Case& c : cases) {
        h->setFullHp();
        // Goes down from full health: a start share of 0.8 means a change of -0.2 of the maximum.
        // The lines are cleared after this, so only the change under test is counted.
        h->updateHp((c.startShare - 1) * max);
        recorder.lines.clear();
        c.change(*h, max);
        EXPECT_NEAR(h->hp, c.endShare * max, 1e-3f);
        EXPECT_EQ(recorder.lines, (std::vector<std::string>{"hp 1"}));
    }
    EXPECT_TRUE(h->isFullHp());
    recorder.lines.clear();
    h->setFullHp();
    // Unlike updateHp(0), setFullHp stays silent when the hero is already at full health.
    EXPECT_TRUE(recorder.lines.empty());
}

// A recomputation changes the battle stats only; the roster's maximum is taken again by setFullHp.
TEST_F(PlayerTest, MaximumHpKeepsItsValueUntilTakenAgainAndStarThreeIsKept) {
    RHero* h = player->addHero(hero(4), 1);
    const float single = h->maxHp;
    h->updateHp(-0.5f * single);
    BuffHolder more;
    more.update("HeroHp", 1, true);  // +100 %
    player->updateInnerBuff(more);
    h->updateStat();
    // The +100 % doubles the battle maximum, while the record keeps its old maximum and its half
    // health until setFullHp is called.
    EXPECT_FLOAT_EQ(h->battleStat()->maxHp(), 2 * single);
    EXPECT_FLOAT_EQ(h->maxHp, single);
    EXPECT_FLOAT_EQ(h->hp, 0.5f * single);
    player->playerBuff().update("HeroHp", -1.5f, true);
    h->updateStat();
    EXPECT_FLOAT_EQ(h->maxHp, single) << "a smaller maximum is not taken either";
    EXPECT_FLOAT_EQ(h->hp, 0.5f * single);
    // Takes the new maximum from the battle stats and fills health up to it, so both values change
    // together.
    h->setFullHp();
    EXPECT_FLOAT_EQ(h->maxHp, h->battleStat()->maxHp());
    EXPECT_FLOAT_EQ(h->hp, h->maxHp);

    auto capped = std::make_shared<RHero>();
    capped->setData(player, hero(5), 3);
    // Setting the same record again with star 5 leaves it at 3.
    capped->setData(player, hero(5), 5);
    EXPECT_EQ(capped->star, 3);
}

TEST_F(PlayerTest, TheInstanceIsTheLastSetUpAndReadsAbsentOnceGone) {
    EXPECT_EQ(PlayerMain::instance(), player);
    PlayerMain* second = engine::GameObject::create("Second")->addComponent<PlayerMain>();
    // The newest player takes over the instance as soon as its component is added.
    EXPECT_EQ(PlayerMain::instance(), second);
    EXPECT_EQ(second->getIngameCoinCountLeft(), 3);
    for (int i = 0; i < 3; ++i) second->decreaseGetIngameCoinCountLeft();
    EXPECT_EQ(second->getIngameCoinCountLeft(), 0);
    engine::Object::destroy(second->gameObject());
    // Destroying the second player does not bring the first one back: the instance reads null,
    // although the first still exists and still counts as main.
    EXPECT_EQ(PlayerMain::instance(), nullptr);
    EXPECT_TRUE(player->isMain());
}

TEST_F(PlayerTest, TheFirstGameFlagIsStored) {
    // Goes by what is stored: false before playedFirstGame and true after it, so true means that
    // the first game has been played.
    EXPECT_FALSE(player->checkIsFirstGame());
    player->playedFirstGame();
    // A new component has no memory of the call above, so the true it reads must come from
    // storage.
    PlayerMain* next = engine::GameObject::create("Next")->addComponent<PlayerMain>();
    EXPECT_TRUE(next->checkIsFirstGame());
    EXPECT_TRUE(next->isFirstGame());
}

TEST_F(PlayerTest, OnlySpentCoinsMarkAPaidGrant) {
    player->updateCoin(100, false);
    // A gain alone does not mark the player as having spent.
    EXPECT_FALSE(player->takeSpentSinceLastGrant());
    player->updateCoin(-40, false);
    EXPECT_TRUE(player->takeSpentSinceLastGrant());
    // Reading the mark also clears it, so one purchase counts for one grant only.
    EXPECT_FALSE(player->takeSpentSinceLastGrant());
}

}  // namespace
}  // namespace game
