/*
 * Exercises ProductPackageHelper from granting a reward to building reward lists and charging a
 * price. The grant test snapshots the player's stores around each saveReward call and compares the
 * two, so a reward that lands in the wrong store shows up just like one that is lost. The list
 * tests feed raw rewards in and check the merged, scaled or rolled result. The price tests set
 * what the player holds, pass a callback, and check both whether it ran and what is left. All but
 * the last test share a fixture that finishes the setup of heroes, relics and the battle pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/relics/RelicHelper.h"
#include "src/data/resources/BossHuntTicketResource.h"
#include "src/data/resources/ChallengeGorgeTicketResource.h"
#include "src/data/resources/DarkMazeTicketResource.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/resources/FreeAdTicketResource.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/GoldenKeyResource.h"
#include "src/data/resources/MagicRuneResource.h"
#include "src/data/resources/NormalRelicChestKeyResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/tables/SmallTables.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/store/IapHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "tests/data/DataFixture.h"

namespace {

using game::CurrencyType;
using game::PackageItem;
using game::PackagePricing;
using game::ProductPackageHelper;
using game::RewardType;

// Every store a reward may land in, read in one go so that a grant can be checked for touching only its own.
struct Stores {
    // read() fills these fields by position, so its list must keep this order. Nearly all of them
    // are long long, so two swapped entries would still compile and report one store under
    // another's name.
    long long diamond, gold, stamina, goldenKey, magicRune, timeRune, redBean, gorge, darkMaze, bossHunt, adTicket;
    long long relicCards, heroCards, skin, advancementStone, enhancementStone, xp, passXp, normalKey, specialKey, summonTicket;
    bool noAds;

    static constexpr int kHero = 30;
    static constexpr int kRelic = 5;
    // read() asks for this same skin as isSkinUnlocked(3, 1), so a change to this id needs a
    // change to that call as well.
    static constexpr int kSkin = 31;  // hero 3, skin 1

    // An owned hero or relic counts as one extra card, because the first card of a new one unlocks
    // it instead of going into reserve. Seven fragments of an unowned hero leave 6 in reserve plus
    // 1 for ownership, so the sum still rises by 7. If it was owned before, the extra 1 is in both
    // snapshots and cancels out.
    static Stores read() {
        return {game::DiamondResource::value(),
                game::GoldResource::value(),
                game::StaminaHelper::stamina(),
                game::GoldenKeyResource::value(),
                game::MagicRuneResource::value(),
                game::TimeRuneResource::value(),
                game::RedBeanResource::value(),
                game::ChallengeGorgeTicketResource::value(),
                game::DarkMazeTicketResource::value(),
                game::BossHuntTicketResource::value(),
                game::FreeAdTicketResource::value(),
                game::RelicHelper::relicReservedCards().getReservedCards(kRelic) + (game::RelicHelper::relicLevels().isOwned(kRelic) ? 1 : 0),
                game::HeroHelper::heroReservedCards().getReservedCards(kHero) + (game::HeroHelper::heroLevels().isOwned(kHero) ? 1 : 0),
                game::HeroHelper::isSkinUnlocked(3, 1) ? 1 : 0,
                game::EquipmentHelper::getReserveStone(),
                game::EquipmentHelper::getReserveStone(game::Profession::Ronin),
                game::UserAccount::mainUser()->experience,
                game::BattlePassHelper::getXp(),
                game::NormalRelicChestKeyResource::value(),
                game::SpecialRelicChestKeyResource::value(),
                game::SummonHelper::getValueTicket(),
                game::IapHelper::checkIsPurchasedNoAds()};
    }
};

class RewardGrant : public datatest::DataTest {
protected:
    // Runs after the DataTest constructor and again for each test, since gtest builds a new
    // fixture object every time. Fragment, skin and pass rewards reach into these three helpers.
    RewardGrant() {
        game::HeroHelper::instance().lateInit();
        game::RelicHelper::instance().lateInit();
        game::BattlePassHelper::init();
    }
};

TEST_F(RewardGrant, EachKindCreditsItsOwnStoreOnce) {
    // store picks the one field that should move, and gain is the expected difference rather than
    // the final value, because the rows run one after another on the same data.
    struct Case {
        PackageItem reward;
        std::function<long long(const Stores&)> store;  // null: nothing changes
        long long gain;
    };
    using S = const Stores&;
    // Fragments, the skin and the enhancement stone carry an id that has to match what
    // Stores::read() looks up: relic 5, hero 30, skin 31 and the Ronin stones. With any other id
    // the grant would land outside the snapshot and the row would see a gain of 0. Chests, Ad and
    // TalentEnhancementStone have a null store: saving them must leave the whole snapshot as it
    // was.
    const std::vector<Case> cases = {
        {{RewardType::Diamond, 7, 0}, [](S s) { return s.diamond; }, 7},
        {{RewardType::Gold, 7, 0}, [](S s) { return s.gold; }, 7},
        {{RewardType::Stamina, 7, 0}, [](S s) { return s.stamina; }, 7},
        {{RewardType::GoldenKey, 7, 0}, [](S s) { return s.goldenKey; }, 7},
        {{RewardType::MagicRune, 7, 0}, [](S s) { return s.magicRune; }, 7},
        // Red beans are kept as time runes.
        {{RewardType::RedBean, 7, 0}, [](S s) { return s.timeRune; }, 7},
        {{RewardType::ChallengeGorgeDungeonTicket, 7, 0}, [](S s) { return s.gorge; }, 7},
        {{RewardType::DarkMazeDungeonTicket, 7, 0}, [](S s) { return s.darkMaze; }, 7},
        {{RewardType::BossHuntDungeonTicket, 7, 0}, [](S s) { return s.bossHunt; }, 7},
        {{RewardType::AdFree, 0, 0}, [](S s) { return s.noAds ? 1 : 0; }, 1},
        {{RewardType::FreeAdTicket, 7, 0}, [](S s) { return s.adTicket; }, 7},
        {{RewardType::RelicFragment, 7, Stores::kRelic}, [](S s) { return s.relicCards; }, 7},
        {{RewardType::HeroSkin, 1, Stores::kSkin}, [](S s) { return s.skin; }, 1},
        {{RewardType::Ad, 7, 0}, nullptr, 0},
        {{RewardType::EquipmentAdvancementStone, 7, 0}, [](S s) { return s.advancementStone; }, 7},
        {{RewardType::EquipmentEnhancementStone, 7, static_cast<int>(game::Profession::Ronin)}, [](S s) { return s.enhancementStone; }, 7},
        {{RewardType::HeroFragment, 7, Stores::kHero}, [](S s) { return s.heroCards; }, 7},
        {{RewardType::NormalChest, 2, 0}, nullptr, 0},
        {{RewardType::SpecialChest, 2, 0}, nullptr, 0},
        {{RewardType::UserXp, 7, 0}, [](S s) { return s.xp; }, 7},
        {{RewardType::BattlePassXp, 7, 0}, [](S s) { return s.passXp; }, 7},
        {{RewardType::NormalRelicChestKey, 7, 0}, [](S s) { return s.normalKey; }, 7},
        {{RewardType::SpecialRelicChestKey, 7, 0}, [](S s) { return s.specialKey; }, 7},
        {{RewardType::TalentEnhancementStone, 7, 0}, nullptr, 0},
        {{RewardType::NormalRelicChest, 2, 0}, nullptr, 0},
        {{RewardType::SpecialRelicChest, 2, 0}, nullptr, 0},
        {{RewardType::SummonTicket, 7, 0}, [](S s) { return s.summonTicket; }, 7},
    };
    // The number counts the rows above, so adding or removing a row means changing it too.
    ASSERT_EQ(cases.size(), 27u) << "one case per reward type";
    for (const Case& c : cases) {
        const std::string name = game::enumName(c.reward.rewardType);
        // Taken afresh for each row, so what earlier rows granted is part of the starting point
        // and does not count as a change.
        const Stores before = Stores::read();
        ProductPackageHelper::saveReward(c.reward);
        const Stores after = Stores::read();
        if (c.store) {
            EXPECT_EQ(c.store(after) - c.store(before), c.gain) << name;
        }
        // No other store moved: the two snapshots agree once the credited field is put back.
        const auto fields = [](const Stores& s) {
            // Flattens a snapshot so that stores can be compared by index. A field added to Stores
            // must be added here too, or a stray change to it would go unnoticed.
            return std::vector<long long>{s.diamond,  s.gold,       s.stamina, s.goldenKey, s.magicRune, s.timeRune,
                                          s.redBean,  s.gorge,      s.darkMaze, s.bossHunt, s.adTicket,  s.relicCards,
                                          s.heroCards, s.skin,      s.advancementStone, s.enhancementStone, s.xp,
                                          s.passXp,   s.normalKey,  s.specialKey, s.summonTicket, s.noAds ? 1 : 0};
        };
        int changed = 0;
        const auto a = fields(after), b = fields(before);
        // Each differing field adds 1. A gold grant that also moved diamonds would give 2 and
        // fail, even though the gain check above passes.
        for (std::size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
        EXPECT_EQ(changed, c.store ? 1 : 0) << name;
    }
    // Saved at once: a fresh start-up reads the grants back.
    datatest::startModules();
    EXPECT_EQ(game::DiamondResource::value(), 7);
    // This 7 comes from the RedBean row, the one row above that credits time runes.
    EXPECT_EQ(game::TimeRuneResource::value(), 7);
}

// A negative reward must not act as a charge: 100 gold stays 100 instead of dropping to 60, and
// the refusal leaves an entry in errors.
TEST_F(RewardGrant, NegativeAmountsAreRefused) {
    game::GoldResource::update(100, true, false);
    ProductPackageHelper::saveReward(PackageItem(RewardType::Gold, -40, 0));
    EXPECT_EQ(game::GoldResource::value(), 100);
    EXPECT_FALSE(errors.empty());
}

TEST_F(RewardGrant, ValidationMergesScalesAndRolls) {
    // percent is a factor, not a number out of a hundred: 1.0f keeps amounts and 0.5f halves them.
    const auto validate = [](std::vector<PackageItem> list, float percent) {
        return ProductPackageHelper::validateListPackageItem(list, percent);
    };
    EXPECT_EQ(validate({{RewardType::Gold, 100, 0}, {RewardType::Gold, 50, 0}}, 1.0f),
              (std::vector<PackageItem>{{RewardType::Gold, 150, 0}}));
    // Merging and scaling combine to (100 + 50) * 0.5 = 75 in a single row.
    EXPECT_EQ(validate({{RewardType::Gold, 100, 0}, {RewardType::Gold, 50, 0}}, 0.5f),
              (std::vector<PackageItem>{{RewardType::Gold, 75, 0}}));
    struct Rounding {
        int amount;
        int expected;  // 0: dropped
    };
    // Halves round to the nearest even number: 2.5 gives 2, 3.5 gives 4 and 1.5 gives 2. An amount
    // of 1 becomes 0.5, rounds to 0, and the row is dropped instead of being kept with nothing in
    // it.
    for (const Rounding r : {Rounding{5, 2}, Rounding{7, 4}, Rounding{1, 0}, Rounding{3, 2}}) {
        const auto out = validate({{RewardType::Diamond, r.amount, 0}}, 0.5f);
        if (r.expected == 0) {
            EXPECT_TRUE(out.empty()) << r.amount;
        } else {
            ASSERT_EQ(out.size(), 1u) << r.amount;
            EXPECT_EQ(out[0].amount, r.expected) << r.amount;
        }
    }
    // Rows merge when both type and id agree. Hero 3 and relic 3 share a number but not a type, so
    // they stay apart, as do heroes 3 and 4 further down.
    EXPECT_EQ(validate({{RewardType::HeroFragment, 2, 3}, {RewardType::RelicFragment, 1, 3}}, 1).size(), 2u);
    EXPECT_EQ(validate({{RewardType::HeroFragment, 2, 3}, {RewardType::HeroFragment, 1, 3}}, 1),
              (std::vector<PackageItem>{{RewardType::HeroFragment, 3, 3}}));
    EXPECT_EQ(validate({{RewardType::HeroFragment, 2, 3}, {RewardType::HeroFragment, 1, 4}}, 1).size(), 2u);
    // Diamonds have no use for an id, so 3 and 4 do not keep these rows apart: the ids become 0
    // and the amounts add up to 3.
    EXPECT_EQ(validate({{RewardType::Diamond, 2, 3}, {RewardType::Diamond, 1, 4}}, 1),
              (std::vector<PackageItem>{{RewardType::Diamond, 3, 0}}));
    // A skin keeps its id; plain kinds lose theirs.
    EXPECT_EQ(validate({{RewardType::HeroSkin, 1, 31}}, 1)[0].itemId, 31);
    EXPECT_EQ(validate({{RewardType::Gold, 1, 9}}, 1)[0].itemId, 0);

    // The input is left as it was.
    std::vector<PackageItem> input = {{RewardType::Gold, 100, 0}, {RewardType::Gold, 50, 0}};
    validate(input, 0.5f);
    EXPECT_EQ(input[0].amount, 100);
}

TEST_F(RewardGrant, RandomIdsAndAmounts) {
    // A fixed seed makes the rolls repeat from run to run, so a failure can be reproduced. The
    // checks accept any value in range and do not depend on this particular seed.
    engine::Random::initState(4);
    const auto heroIds = [] {
        std::vector<int> ids;
        for (const auto& hero : game::PersistenceAsset::instance().listHero) ids.push_back(hero.id);
        return ids;
    }();
    for (int i = 0; i < 40; ++i) {
        // An id of -1 asks for a random hero, and the result must be one from the hero table. A -1
        // left in place would fail the lookup below.
        const auto byId = ProductPackageHelper::validateListPackageItem({{RewardType::HeroFragment, 2, -1}}, 1);
        ASSERT_EQ(byId.size(), 1u);
        EXPECT_NE(std::find(heroIds.begin(), heroIds.end(), byId[0].itemId), heroIds.end());
        PackageItem ranged(RewardType::HeroFragment, 0, 3);
        // With randomAmount set, the amount comes from rangedAmount and the 0 passed to the
        // constructor is ignored. Both ends count as valid, so 2, 3 and 4 are all accepted.
        ranged.randomAmount = true;
        ranged.rangedAmount = {2, 4};
        const auto rolled = ProductPackageHelper::validateListPackageItem({ranged}, 1);
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_GE(rolled[0].amount, 2);
        EXPECT_LE(rolled[0].amount, 4);
        // Enhancement stones belong to a profession, so an id of 0 is replaced by one from 1 to 5
        // rather than kept as it is for gold.
        const auto stone = ProductPackageHelper::validateListPackageItem({{RewardType::EquipmentEnhancementStone, 2, 0}}, 1);
        EXPECT_GE(stone[0].itemId, 1);
        EXPECT_LE(stone[0].itemId, 5);
        const PackageItem legend = ProductPackageHelper::getPackageItemHero(game::Grade::Legendary);
        EXPECT_EQ(legend.amount, 1);
        // The amount depends on the grade: a rare hero may come as 1 or 2 cards, while the
        // legendary hero above and the epic relic below come as exactly 1.
        const PackageItem rare = ProductPackageHelper::getPackageItemHero(game::Grade::Rare);
        EXPECT_GE(rare.amount, 1);
        EXPECT_LE(rare.amount, 2);
        EXPECT_EQ(ProductPackageHelper::getPackageItemRelic(game::Grade::Epic).amount, 1);
    }
}

TEST_F(RewardGrant, PackagesRepeatAndChestDrawsMerge) {
    const game::ProductPackageAsset* any = nullptr;
    for (const auto& asset : game::PersistenceAsset::instance().listProductPackage)
        if (!asset.listPackage.empty() && !asset.listPackage[0].randomAmount && asset.listPackage[0].amount > 0) {
            any = &asset;
            break;
        }
    ASSERT_NE(any, nullptr);
    const auto once = ProductPackageHelper::buildListPackageItem(any->packageType, 1);
    const auto twice = ProductPackageHelper::buildListPackageItem(any->packageType, 2);
    ASSERT_FALSE(once.empty());
    // The second argument repeats the package, and the repeats merge into the same row: a first
    // reward of 50 would become one row of 100.
    EXPECT_EQ(twice[0].amount, 2 * once[0].amount);
    EXPECT_EQ(ProductPackageHelper::getPackageAsset(game::PackageType::None), nullptr);

    game::WeightedRandomizer<game::Grade> grades;
    // With a single grade in the randomizer every draw gives Rare, so the outcome is certain: five
    // draws of 10 gold merge into one row of 50.
    grades.Add(game::Grade::Rare, 1);
    const auto merged = ProductPackageHelper::buildListPackageItem(grades, 5, [](game::Grade) {
        return PackageItem(RewardType::Gold, 10, 0);
    });
    EXPECT_EQ(merged, (std::vector<PackageItem>{{RewardType::Gold, 50, 0}}));
}

// A price of 300 in each currency: paid from what is held, refused (no callback) when short; currencies
// with no store of their own are not charged.
TEST_F(RewardGrant, PricesInGameCurrencies) {
    // Hides the resource class behind two functions, so that one table can cover resources that
    // are unrelated types.
    struct Store {
        std::function<void(int)> set;
        std::function<int()> get;
    };
    // The resource type is passed as an empty std::type_identity value, from which the lambda
    // recovers the class. That way no resource object has to be created.
    const auto store = [](auto type) {
        using R = typename decltype(type)::type;
        return Store{[](int v) { R::setValue(v, true); }, [] { return R::value(); }};
    };
    const Store diamonds = store(std::type_identity<game::DiamondResource>{}), gold = store(std::type_identity<game::GoldResource>{});
    const Store normalKeys = store(std::type_identity<game::NormalRelicChestKeyResource>{});
    const Store specialKeys = store(std::type_identity<game::SpecialRelicChestKeyResource>{});
    struct Case {
        CurrencyType currency;
        const Store* held;
        int amount;
        bool paid;
        int left;
    };
    // Covers exact, short and surplus holdings: 500 gold pays 300 and leaves 200, while 299
    // diamonds are refused and stay 299. The Stamina and Free rows hold 0 diamonds and still pay,
    // which shows that the price is not taken from diamonds instead.
    const std::vector<Case> cases = {
        {CurrencyType::Diamond, &diamonds, 300, true, 0},
        {CurrencyType::Diamond, &diamonds, 299, false, 299},
        {CurrencyType::Gold, &gold, 500, true, 200},
        {CurrencyType::NormalRelicChestKey, &normalKeys, 300, true, 0},
        {CurrencyType::NormalRelicChestKey, &normalKeys, 299, false, 299},
        {CurrencyType::SpecialRelicChestKey, &specialKeys, 301, true, 1},
        {CurrencyType::SpecialRelicChestKey, &specialKeys, 0, false, 0},
        {CurrencyType::Stamina, &diamonds, 0, true, 0},
        {CurrencyType::Free, &diamonds, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::enumName(c.currency) + " with " + std::to_string(c.amount) + " held");
        c.held->set(c.amount);
        bool paid = false;
        // The callback has to run inside this call, since paid is read on the next line without a
        // step in between.
        ProductPackageHelper::checkToBuyWithPricingNonIap(PackagePricing(c.currency, 300, ""), [&] { paid = true; });
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(c.held->get(), c.left);
    }
}

TEST_F(RewardGrant, AdPriceFallsBackToTicketOrRefuses) {
    // A held ticket pays at once, without an ad.
    game::FreeAdTicketResource::setValue(1, true);
    // A counter rather than a flag, so that a callback that ran twice would be noticed.
    int paid = 0;
    ProductPackageHelper::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(game::FreeAdTicketResource::value(), 0);
    // No ticket, no ad ready: nothing is paid, then or later.
    ProductPackageHelper::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] { ++paid; });
    // Lets the game run on, so that a payment arriving late would still be counted.
    step(5);
    EXPECT_EQ(paid, 1);
    // Ad-free pays at once.
    game::IapHelper::setPurchasedAdFree();
    ProductPackageHelper::checkToBuyWithPricingNonIap(PackagePricing(CurrencyType::Ad, 0, ""), [&] { ++paid; });
    // The only ticket was spent above, so this payment can come from the ad-free purchase alone.
    EXPECT_EQ(paid, 2);
}

// MagicRune and ChallengeGorgeDungeonTicket exist as reward types too, yet they map to Diamond, so
// sharing a name is not enough to get a matching icon.
TEST(RewardCurrencyIcon, NamesakesOrDiamond) {
    EXPECT_EQ(ProductPackageHelper::currencyToRewardType(CurrencyType::Gold), RewardType::Gold);
    EXPECT_EQ(ProductPackageHelper::currencyToRewardType(CurrencyType::NormalRelicChestKey), RewardType::NormalRelicChestKey);
    EXPECT_EQ(ProductPackageHelper::currencyToRewardType(CurrencyType::MagicRune), RewardType::Diamond);
    EXPECT_EQ(ProductPackageHelper::currencyToRewardType(CurrencyType::ChallengeGorgeDungeonTicket), RewardType::Diamond);
}

}  // namespace
