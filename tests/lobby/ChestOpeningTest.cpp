// Chest opening: the model shown by type, the package's contents with one card a chest, handed-over rewards,
// and one OpenChest count whatever the number of chests.
#include <gtest/gtest.h>

#include "src/data/quests/AchievementHelper.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/events/results/PopupListPackageReward.h"
#include "tests/lobby/HeroScreensFixture.h"

namespace game {
namespace {

class ChestOpening : public testing::HeroScreensFixture {
protected:
    // Sums amounts rather than counting entries, so three fragments read as 3 whether they come as
    // three entries of 1 or one entry of 3; a list without the type gives 0.
    static int amountOf(const std::vector<PackageItem>& items, RewardType type) {
        int sum = 0;
        for (const PackageItem& item : items)
            if (item.rewardType == type) sum += item.amount;
        return sum;
    }
};

TEST_F(ChestOpening, CardsAChestByItsGradeTable) {
    struct Case {
        PackageType type;
        int count;
        RewardType card;
        std::vector<Grade> grades;
    };
    for (const Case& c : {Case{PackageType::SpecialRelicChest, 3, RewardType::RelicFragment, {Grade::Rare, Grade::Epic, Grade::Legendary}},
                          Case{PackageType::NormalRelicChest, 2, RewardType::RelicFragment, {Grade::Common, Grade::Rare, Grade::Epic}},
                          Case{PackageType::NormalChest, 1, RewardType::HeroFragment, {Grade::Common, Grade::Rare}}}) {
        PopupOpenChest* popup = PopupOpenChest::show(c.type, c.count);
        ASSERT_NE(popup, nullptr);
        const std::vector<PackageItem> contents = popup->buildContents();
        int cardsFound = 0;
        for (const PackageItem& item : contents) {
            // Stops here on another reward type, because the grade lookup below picks the relic or
            // hero table by the expected card and dereferences what it finds for the item's id.
            ASSERT_EQ(item.rewardType, c.card);
            const Grade grade = c.card == RewardType::RelicFragment ? RelicHelper::getRelicAsset(item.itemId)->grade
                                                                     : HeroHelper::getHeroAsset(item.itemId)->grade;
            EXPECT_NE(std::find(c.grades.begin(), c.grades.end(), grade), c.grades.end()) << static_cast<int>(c.type);
            // A relic entry adds its amount, so two chests total 2 as one entry of 2 or as two
            // entries of 1; a hero entry adds 1 whatever its amount.
            cardsFound += c.card == RewardType::HeroFragment ? 1 : item.amount;
        }
        if (c.card == RewardType::RelicFragment) {
            EXPECT_EQ(cardsFound, c.count);
        }
        EXPECT_TRUE(c.card == RewardType::HeroFragment ? popup->heroGradeRate != nullptr : popup->relicGradeRate != nullptr);
        popup->closeWithoutAnimation();
        step(2);
    }
}

TEST_F(ChestOpening, ModelsFollowTheType) {
    PopupOpenChest* popup = PopupOpenChest::show(PackageType::SpecialChest, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->nodeChestModel);
    EXPECT_TRUE(popup->nodeChestModel->isPositive());
    EXPECT_TRUE(popup->nodeTreasureChestModel->item2->activeSelf());
    // The same popup is given a new type, so the switch must also undo the state the first type
    // left on the models.
    popup->setData(PackageType::NormalRelicChest, 1);
    EXPECT_FALSE(popup->nodeChestModel->isPositive());
    EXPECT_TRUE(popup->nodeRelicChestModel->item1->activeSelf());
    // Not a chest: the models stay, and no card is added.
    popup->setData(PackageType::GoldAd, 1);
    EXPECT_FALSE(popup->nodeChestModel->isPositive());
    // The relic chest set just before must leave no rate table behind.
    EXPECT_EQ(popup->relicGradeRate, nullptr);
    EXPECT_EQ(popup->heroGradeRate, nullptr);
}

TEST_F(ChestOpening, OpeningGrantsTheContentsAndHandedRewardsOnce) {
    // The starting values are read first and compared as differences, so the test does not depend
    // on what they are.
    const float opened = AchievementHelper::getCurrentValue(AchievementType::OpenChest);
    const int gold = GoldResource::value();
    PopupOpenChest* popup = PopupOpenChest::show(PackageType::SpecialRelicChest, 3);
    popup->setAdditionalItem({PackageItem{RewardType::Gold, 500, 0}});
    // Back is refused while the chest is still opening.
    EXPECT_FALSE(popup->onBackPress());
    // The extra 0.1 second carries the run past the end of both stages, after which the grant and
    // the reward window can be checked.
    stepSeconds(PopupOpenChest::kOpeningSeconds + PopupOpenChest::kBurstSeconds + 0.1);
    EXPECT_EQ(GoldResource::value(), gold + 500);
    engine::GameObject* list = find("PopupListPackageReward");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(amountOf(list->getComponent<PopupListPackageReward>()->listReward, RewardType::RelicFragment), 3);
    // Three chests in one popup raise the count by 1, while the reward list above holds 3
    // fragments.
    EXPECT_EQ(AchievementHelper::getCurrentValue(AchievementType::OpenChest), opened + 1);
}

}  // namespace
}  // namespace game
