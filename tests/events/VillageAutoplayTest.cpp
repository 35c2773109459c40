// The scripted player in the village: it visits the camp, the card shop and the healer once each, buys what
// it can pay in each, and leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/VillageAutoplay.h"
#include "src/events/village/PopupVillage.h"
#include "tests/events/VillageFixture.h"

namespace game {
namespace {

class VillageAutoplayTest : public testing::VillageFixture {
protected:
    // rfind from position 0 can match only at the start of the line, so the text after the prefix,
    // such as a name or price, is free to vary.
    bool said(const std::string& start) const {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> lines;
};

TEST_F(VillageAutoplayTest, BuysAHeroACardAndAHealThenLeaves) {
    startVillageRun({6, 8});
    player->updateCoin(5000, false);
    // The healer is closed to a party at full health, so one hero must be hurt for the player to
    // have something to buy there.
    player->listHero[0]->updateHpPercent(-0.5f);
    auto* autoplay = engine::GameObject::create("Autoplay")->addComponent<app::VillageAutoplay>();
    autoplay->output = [this](const std::string& line) { lines.push_back(line); };
    bool left = false;
    canvas().showPopupVillage([&] { left = true; });
    // The player acts only as frames pass, so the whole visit, with three shops opened and closed,
    // has to fit in this time.
    stepSeconds(30);
    EXPECT_TRUE(left);
    EXPECT_TRUE(said("village: gift of 510 coins"));
    EXPECT_TRUE(said("camp: buys hero"));
    EXPECT_TRUE(said("card shop: buys card"));
    EXPECT_TRUE(said("healer: heals"));
    EXPECT_TRUE(said("village: leaves"));
    EXPECT_EQ(player->listCardStarHolder.size(), 1u);
    // Either heal may be chosen, so the check accepts full health or anything above the starting
    // half.
    EXPECT_TRUE(player->listHero[0]->isFullHp() || player->listHero[0]->hpPercent() > 0.5f);
    // 5000 coins plus the gift of 510 make 5510; any purchase must bring the total below that.
    EXPECT_LT(coins(), 5510);
}

TEST_F(VillageAutoplayTest, WaitsForATileShopToDrawItsOffersBeforeItBuys) {
    startVillageRun({6});
    player->updateCoin(5000, false);
    auto* autoplay = engine::GameObject::create("Autoplay")->addComponent<app::VillageAutoplay>();
    autoplay->output = [this](const std::string& line) { lines.push_back(line); };
    // No offers are passed here, unlike a shop opened from the village, so the shop has to draw
    // its own after it appears.
    ASSERT_NE(canvas().showPopupNamed("PopupMagicCardShop"), nullptr);  // as a board tile opens it
    step();
    stepSeconds(10);
    EXPECT_TRUE(said("card shop: buys card"));
    EXPECT_EQ(player->listCardStarHolder.size(), 1u);
}

}  // namespace
}  // namespace game
