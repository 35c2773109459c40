// The offers a visit draws: how many, no design twice, a held hero or card one star up and none at its top
// star, and the village's bonus cards distinct with the first one not carried yet.
#include <gtest/gtest.h>

#include <set>

#include "src/events/village/PopupVillage.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

class OfferDraw : public testing::VillageFixture {};

TEST_F(OfferDraw, HeroOffersAreOwnedDistinctDesignsAndAHeldHeroComesOneStarUp) {
    // Hero 6 is held at star 1, so an offer of him has to come at star 2 while the other heroes
    // come at star 1.
    startVillageRun({6});
    for (int seed = 1; seed <= 20; ++seed) {
        // A fixed seed for each pass makes a failing draw repeatable, and twenty of them give hero
        // 6 a fair chance to turn up.
        engine::Random::initState(static_cast<std::uint32_t>(seed));
        const auto offers = player->getListHeroStatusAvailable(3, nullptr);
        ASSERT_EQ(offers.size(), 3u) << "seed " << seed;
        std::set<int> ids;
        for (const auto& o : offers) {
            ids.insert(o->id());
            EXPECT_LE(o->id(), 20) << "only heroes of the collection";
            EXPECT_EQ(o->star, o->id() == 6 ? 2 : 1);
            EXPECT_TRUE(o->isFullHp());
        }
        // The set drops repeated ids, so three entries mean three different designs.
        EXPECT_EQ(ids.size(), 3u);
    }
}

TEST_F(OfferDraw, AHeroHeldAtStarThreeIsNeverOfferedAndTheDrawEndsWhenGradesRunOut) {
    startVillageRun({});
    player->onPurchasedHero(offer(13, 3));  // the Legendaries of the collection
    // With heroes 13 and 20 both at star 3 the Legendary grade has no candidate left, and a draw
    // limited to that grade must come back empty rather than search on.
    player->onPurchasedHero(offer(20, 3));
    WeightedRandomizer<Grade> legendaryOnly;
    legendaryOnly.Add(Grade::Legendary, 1);
    EXPECT_TRUE(player->getListHeroStatusAvailable(3, &legendaryOnly).empty());
    WeightedRandomizer<Grade> epicOnly;
    epicOnly.Add(Grade::Epic, 1);
    // Ten are asked for but only four Epic heroes can be offered, so the draw returns fewer than
    // requested and still ends.
    EXPECT_EQ(player->getListHeroStatusAvailable(10, &epicOnly).size(), 4u) << "heroes 6, 8, 12 and 19";
}

TEST_F(OfferDraw, CardOffersComeOneStarUpAndNoneAtStarFive) {
    startVillageRun({});
    player->addMagicCard({card(1), 4});
    // The two cards sit on either side of the limit: card 1 at star 4 can still be offered at star
    // 5, card 2 at star 5 can't go higher.
    player->addMagicCard({card(2), 5});
    WeightedRandomizer<Grade> commonOnly;
    commonOnly.Add(Grade::Common, 1);
    const auto offers = player->getListMagicCardAvailable(20, &commonOnly);
    std::set<int> ids;
    for (const MagicCardBuffEntry& o : offers) {
        ids.insert(o.magicCardAsset->id);
        EXPECT_EQ(o.magicCardAsset->grade, Grade::Common);
        EXPECT_EQ(o.starCount, o.magicCardAsset->id == 1 ? 5 : 1);
    }
    EXPECT_EQ(ids.size(), offers.size());
    EXPECT_TRUE(ids.count(1));
    EXPECT_FALSE(ids.count(2)) << "a card at star 5 gets no offer";
}

TEST_F(OfferDraw, TheVillageDrawsDistinctBonusCardsTheFirstNotCarried) {
    startVillageRun({6}, 11);
    const auto& all = PersistenceAsset::instance().listBonusCard;
    // Writing i + 1 < size leaves out the last card and also avoids the wrap-around that size() -
    // 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) holeBar->spawnBonusCard(&all[i]);
    PopupVillage* village = canvas().showPopupVillage({});
    ASSERT_NE(village, nullptr);
    const auto& cards = village->listBonusCardAsset();
    ASSERT_EQ(cards.size(), 3u);
    // This compares addresses, which works because all is a reference to the asset list and not a
    // copy of it.
    EXPECT_EQ(cards[0], &all.back()) << "the one card the run does not carry";
    EXPECT_NE(cards[1]->cardId, cards[2]->cardId);
    EXPECT_NE(cards[0]->cardId, cards[1]->cardId);

    holeBar->spawnBonusCard(&all.back());
    // Now every card is carried, so no uncarried one is left for the first place. Asking for 40
    // must still give each card once and stop.
    village->getListBonusCardAsset(40);
    EXPECT_EQ(village->listBonusCardAsset().size(), all.size()) << "every card once, and the draw ends";
}

}  // namespace
}  // namespace game
