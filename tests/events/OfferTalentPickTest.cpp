#include <gtest/gtest.h>

#include <set>

#include "src/events/shops/ILvUpgradeSkill.h"
#include "src/events/shops/PopupUpgradeSkill.h"
#include "tests/events/OfferFixture.h"

namespace game {
namespace {

class OfferTalentPick : public testing::OfferFixture {
protected:
    WeightedRandomizer<const HeroTalentAsset*> talents() {
        WeightedRandomizer<const HeroTalentAsset*> list;
        for (const HeroTalentAsset& t : PersistenceAsset::instance().listHeroTalent) list.Add(&t, 1);
        return list;
    }
};

TEST_F(OfferTalentPick, WithNothingInItsPoolTheWindowClosesAsItOpens) {
    startOffers({2});
    ASSERT_GE(talents().Count(), 3);
    PopupUpgradeSkill* popup = PopupUpgradeSkill::show(talents(), true, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isClosing());
    EXPECT_EQ(popup->listRatedAsset.Count(), talents().Count());
    EXPECT_FALSE(popup->buttonClose->activeSelf());
    for (const auto& item : popup->listItem) EXPECT_EQ(item->heroTalentAsset(), nullptr);
}

TEST_F(OfferTalentPick, AFilledPoolDealsDistinctTalentsAndAPickCostsFifteenCoinsOnce) {
    startOffers({2});
    player->updateCoin(40, false);
    auto* popup = CanvasGlobal::instance()->showPopup<PopupUpgradeSkill>();
    popup->talentPool = talents();
    popup->setData(talents(), false, false);
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(popup->buttonClose->activeSelf());
    std::set<const HeroTalentAsset*> dealt;
    for (const auto& item : popup->listItem) dealt.insert(item->heroTalentAsset());
    EXPECT_EQ(dealt.size(), popup->listItem.size());
    EXPECT_EQ(dealt.count(nullptr), 0u);
    ILvUpgradeSkill* first = popup->listItem.front().get();
    first->onClick();
    first->onClick();
    EXPECT_TRUE(first->isClaimed());
    EXPECT_FALSE(first->canvasGroup->interactable());
    EXPECT_EQ(player->currencyCoinInt(), 25);
    EXPECT_EQ(player->listHero.size(), 1u);
}

}  // namespace
}  // namespace game
