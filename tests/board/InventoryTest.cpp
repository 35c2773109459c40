/*
 * Builds a player, its inventory bar and the reward flight on one run object, then changes the
 * roster and cards through the player and checks what the bar shows. Hero previews are added and
 * removed with the roster, while card slots keep their places. The last test goes through the
 * start popup, whose claim fills the same roster and so the same previews. Several results appear
 * only after time is stepped, because flights, card turns and closing take time.
 */
#include <gtest/gtest.h>

#include "src/ui/widgets/ItemNode.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/player/PlayerMain.h"
#include "src/core/events/EventManager.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/claims/PopupClaimHeroAtStart.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/results/Inventory.h"
#include "src/scenes/SceneKit.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

class InventoryTest : public engine::testing::EngineFixture {
protected:
    static constexpr int kSlots = 3;

    void SetUp() override {
        HeroHelper::instance().init();
        scenekit::registerRunTemplates();
        engine::GameObject* canvas = scenekit::screenCanvas("Hud", 0);
        engine::GameObject* run = engine::GameObject::create("Run");
        // Kept inactive while it is put together, so the bar goes live only after its slots have
        // been trimmed below.
        run->setActive(false);
        player = run->addComponent<PlayerMain>();
        run->addComponent<MetaShowVfxReward>();
        scenekit::buildInventoryBar(run, canvas->transform(), nullptr);
        inventory = run->getComponent<Inventory>();
        // Fewer slots than cards, so a card can arrive with every slot taken.
        while (static_cast<int>(inventory->listMagicCardInventory.size()) > kSlots) inventory->listMagicCardInventory.pop_back();
        run->setActive(true);
    }
    const HeroAsset* hero(int id) { return PersistenceAsset::instance().getHero(id); }
    // Makes a hero record tied to the player but not in the roster; it joins only when a test
    // hands it over.
    std::shared_ptr<RHero> offer(int id, int star) {
        auto h = std::make_shared<RHero>();
        h->setData(player, hero(id), star);
        return h;
    }
    // Points into the shared design list, so the same index gives the same address and slots can
    // be asked for a card by pointer.
    const MagicCardAsset* card(std::size_t index) { return &PersistenceAsset::instance().listMagicCard[index]; }
    ILvMagicCardInventory* slot(int i) { return inventory->listMagicCardInventory[static_cast<std::size_t>(i)].get(); }

    PlayerMain* player = nullptr;
    Inventory* inventory = nullptr;
};

TEST_F(InventoryTest, PreviewsFollowTheRosterAndAnUpgradeKeepsOnePreview) {
    player->addHero(hero(1), 1);
    player->addHero(hero(2), 1);
    ASSERT_EQ(inventory->listHeroPreview().size(), 2u);
    // Hero 1 is already held at star 1, so this star 2 offer upgrades it and the preview count
    // stays at two.
    player->onPurchasedHero(offer(1, 2));
    ASSERT_EQ(inventory->listHeroPreview().size(), 2u);
    ILvHeroPreview* first = inventory->listHeroPreview()[0].get();
    // Bound to the roster's own record, which the roster keeps, not to the offer that was let go.
    EXPECT_EQ(first->rHero(), player->getHero(1));
    EXPECT_EQ(first->rHero()->star, 2);
    player->onRemoveHero(player->getHero(1));
    // The preview list is read one frame after the removal.
    step();
    ASSERT_EQ(inventory->listHeroPreview().size(), 1u);
    EXPECT_EQ(inventory->listHeroPreview()[0]->rHero()->id(), 2);
}

TEST_F(InventoryTest, AnHpChangeMovesThePreviewBar) {
    RHero* h = player->addHero(hero(3), 1);
    ILvHeroPreview* preview = inventory->getILvHeroPreview(*h);
    ASSERT_NE(preview, nullptr);
    // The change is a share of the maximum: full health less 0.25 leaves the bar at 0.75.
    h->updateHpPercent(-0.25f);
    EXPECT_NEAR(preview->hpBar->value(), 0.75f, 1e-4f);
}

TEST_F(InventoryTest, CardSlotsBindUpgradeAndEmptyInPlace) {
    player->addMagicCard(MagicCardBuffEntry(card(0), 1));
    player->addMagicCard(MagicCardBuffEntry(card(1), 1));
    player->addMagicCard(MagicCardBuffEntry(card(2), 1));
    // The middle card goes first: a bar that closed gaps would move card 2 into slot 1 and fail
    // the next check.
    player->removeMagicCard(MagicCardBuffEntry(card(1), 1));
    EXPECT_TRUE(slot(1)->isEmpty());
    player->removeMagicCard(MagicCardBuffEntry(card(2), 1));
    EXPECT_TRUE(slot(2)->isEmpty());
    EXPECT_TRUE(slot(0)->holds(card(0)));
    // Card 0 is still held, so this raises its star in slot 0 and must not take the free slot 1.
    player->addMagicCard(MagicCardBuffEntry(card(0), 3));
    EXPECT_EQ(slot(0)->cardStarHolder()->starCount, 3);
    EXPECT_TRUE(slot(1)->isEmpty());
}

TEST_F(InventoryTest, ACardPastTheSlotsIsHeldWithoutASlot) {
    for (std::size_t i = 0; i < kSlots; ++i) player->addMagicCard(MagicCardBuffEntry(card(i), 1));
    // Index kSlots is the fourth card. The player has room for it though the bar has none, so the
    // star is recorded and getSlot gives null.
    player->checkToAddMagicCard(MagicCardBuffEntry(card(kSlots), 1), true);
    EXPECT_EQ(player->getCardStar(card(kSlots)), 1);
    EXPECT_EQ(inventory->getSlot(card(kSlots)), nullptr);
    for (int i = 0; i < kSlots; ++i) EXPECT_TRUE(slot(i)->holds(card(static_cast<std::size_t>(i))));
}

TEST_F(InventoryTest, AFlyingHeroJoinsWhenItLandsOnItsHiddenPreview) {
    // The preview is made at once but its container stays hidden, and the hero is not in the
    // roster until the flight ends.
    player->checkToAddToListHero(offer(4, 1), true, false);
    EXPECT_EQ(player->getHero(4), nullptr);
    ASSERT_EQ(inventory->listHeroPreview().size(), 1u);
    ILvHeroPreview* preview = inventory->listHeroPreview()[0].get();
    EXPECT_FALSE(preview->container->activeSelf());
    // Steps 0.1 s past the flight so that the landing has surely been handled.
    stepSeconds(MetaShowVfxReward::kFlightSeconds + 0.1);
    EXPECT_NE(player->getHero(4), nullptr);
    EXPECT_TRUE(preview->container->activeSelf());
    // Landing shows the waiting preview; a second one made by the purchase would raise the count
    // to two.
    EXPECT_EQ(inventory->listHeroPreview().size(), 1u);
}

// Counts claim events. It registers itself when constructed, so it has to exist before the claim
// it should count.
struct ClaimCount : IEventListener<StartHeroesClaimedEvent> {
    int count = 0;
    ClaimCount() { EventManager::AddListener<StartHeroesClaimedEvent>(this); }
    void OnEvent(StartHeroesClaimedEvent) override { ++count; }
};

TEST_F(InventoryTest, TheStartPickDealsThreeSwapsOnceAndClaimsThemAll) {
    engine::GameObject::create("CanvasGlobal")->addComponent<CanvasGlobal>();
    ClaimCount claims;
    auto* popup = CanvasGlobal::instance()->showPopup<PopupClaimHeroAtStart>();
    ASSERT_NE(popup, nullptr);
    bool calledBack = false;
    popup->setData([&] { calledBack = true; });
    ASSERT_EQ(popup->listHero().size(), 3u);
    EXPECT_FALSE(popup->buttonClaim->activeSelf());  // until the cards have turned
    // The swap button is read only after the intro has run, with half a second to spare.
    stepSeconds(PopupClaimHeroAtStart::kIntroSeconds + 0.5);
    EXPECT_TRUE(popup->buttonSwap->activeSelf());
    popup->onClickSwap();
    EXPECT_EQ(popup->swapLeft(), 1);
    EXPECT_EQ(popup->listHero().size(), 3u);
    stepSeconds(1.5);
    // The second swap is offered for a rewarded ad.
    EXPECT_TRUE(popup->buttonSwap->activeSelf());
    ASSERT_NE(popup->swapAds.get(), nullptr);
    EXPECT_TRUE(popup->swapAds->isPositive());
    EXPECT_TRUE(popup->buttonClaim->activeSelf());
    // The ids are copied before the claim, so the roster can be compared with what was dealt, in
    // the same order.
    std::vector<int> dealt;
    for (const auto& h : popup->listHero()) dealt.push_back(h->id());
    popup->onClickClaim();
    // A second click while the popup is still closing must not claim again: the event count stays
    // at one and the roster at three.
    popup->onClickClaim();
    EXPECT_EQ(claims.count, 1);
    ASSERT_EQ(player->listHero.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(player->listHero[i]->id(), dealt[i]);
    // The claim fills the roster at once, but the callback waits for the popup to finish, which
    // happens within the next second.
    EXPECT_FALSE(calledBack);
    stepSeconds(1);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(inventory->listHeroPreview().size(), 3u);
}

}  // namespace
}  // namespace game
