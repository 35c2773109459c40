/*
 * Raises the game's events through their static trigger functions and checks what a listener
 * receives, then pins the numbers and names of some enumerators. A Keeper registers itself for one
 * event type and stores a copy of each event it hears, so a test raises first and inspects the
 * kept list afterwards. The purchase test also goes through PlayerPrefs, from which the event
 * takes its package at the moment of the raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/events/EventPayloads.h"
#include "src/shop/store/IapHelper.h"

namespace game {

namespace {

// Listens for exactly as long as it exists, so a test has to create it before the raise it wants
// to see. Events come back in the order they were raised.
template <class T>
struct Keeper : IEventListener<T> {
    std::vector<T> kept;
    Keeper() { EventManager::AddListener<T>(this); }
    ~Keeper() override { EventManager::RemoveListener<T>(this); }
    void OnEvent(T e) override { kept.push_back(e); }
};

class Payloads : public engine::testing::EngineFixture {};

TEST_F(Payloads, TriggerRaisesAFreshRecordEachTime) {
    Keeper<AdActionEvent> ads;
    AdActionEvent::trigger(AdActionEvent::AdAction::Show, AdFormat::Rewarded);
    AdActionEvent::trigger(AdActionEvent::AdAction::Hide, AdFormat::AppOpen);
    ASSERT_EQ(ads.kept.size(), 2u);
    EXPECT_EQ(ads.kept[0].adAction, AdActionEvent::AdAction::Show);
    EXPECT_EQ(ads.kept[0].adFormat, AdFormat::Rewarded);
    EXPECT_EQ(ads.kept[1].adFormat, AdFormat::AppOpen);

    Keeper<OnIngameGoldUpdated> gold;
    // Five billion does not fit in 32 bits, so the amount must stay 64 bits wide all the way to
    // the listener.
    OnIngameGoldUpdated::trigger(5000000000, {1, 2, 3});
    ASSERT_EQ(gold.kept.size(), 1u);
    EXPECT_EQ(gold.kept[0].gold, 5000000000);
    EXPECT_EQ(gold.kept[0].pos, engine::Vector3(1, 2, 3));
}

TEST_F(Payloads, PurchaseSuccessNamesThePackageStoredAtTheMomentOfTheRaise) {
    Keeper<PurchaseSuccessEvent> bought;
    PurchaseSuccessEvent::trigger();  // nothing stored yet
    const std::string key(IapHelper::kPurchasingGoodKey);
    // The parts are packed in decimal: 12 * 10000 + 5 * 100 + 8 = 120508. The event must carry the
    // 8 alone, without the extras.
    engine::PlayerPrefs::setInt(key, 120508);  // extraHigh 12, extraLow 5, package 8
    PurchaseSuccessEvent::trigger();
    // A bare package number, with both extras at zero, must decode to that same package.
    engine::PlayerPrefs::setInt(key, static_cast<int>(PackageType::Gold1));
    PurchaseSuccessEvent::trigger();
    ASSERT_EQ(bought.kept.size(), 3u);
    EXPECT_EQ(bought.kept[0].packageType, PackageType::None);
    EXPECT_EQ(static_cast<int>(bought.kept[1].packageType), 8);
    EXPECT_EQ(bought.kept[2].packageType, PackageType::Gold1);

    engine::PlayerPrefs::setInt(key, 120508);
    // Reading and serializing again must give the stored number back.
    const PurchasingGoodCache good = IapHelper::getCachedPurchasingGood();
    EXPECT_EQ(good.extraHigh, 12);
    EXPECT_EQ(good.extraLow, 5);
    EXPECT_EQ(good.serialize(), 120508);
}

TEST_F(Payloads, CardEntriesTravelByValueAndSignalsCarryNothing) {
    Keeper<OnRemoveMagicCard> removed;
    const int design = 0;  // stands for a design record: only its address is compared
    const auto* card = reinterpret_cast<const MagicCardAsset*>(&design);
    {
        std::vector<MagicCardBuffEntry> hand{MagicCardBuffEntry(card, 3)};
        // The argument refers to an element of hand, which is cleared right after. The listener
        // must hold its own copy, as a kept reference would point at a destroyed entry.
        OnRemoveMagicCard::trigger(hand.front());
        hand.clear();
    }
    ASSERT_EQ(removed.kept.size(), 1u);
    EXPECT_EQ(removed.kept[0].cardStarHolder.magicCardAsset, card);
    EXPECT_EQ(removed.kept[0].cardStarHolder.starCount, 3);

    Keeper<CheckNotificationEvent> checks;
    CheckNotificationEvent::trigger();
    CheckNotificationEvent::trigger();
    EXPECT_EQ(checks.kept.size(), 2u);
    EventManager::TriggerEvent(OnNewRoundStart{});  // nobody hears it: nothing happens
    EXPECT_FALSE(EventManager::hasEntry<OnNewRoundStart>());

    int completed = 0;
    Keeper<OnPurchaseBonusCard> bonus;
    OnPurchaseBonusCard::trigger(
        nullptr, [&] { ++completed; }, true);
    ASSERT_EQ(bonus.kept.size(), 1u);
    // The event just transports the callback. Raising it must not run it, so the count reaches 1
    // through this call alone.
    bonus.kept[0].onComplete();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(bonus.kept[0].checkVfx);
}

TEST(PayloadEnums, NamesAreTheDeclaredOnes) {
    EXPECT_EQ(enumName(LobbyHud::Challenge), "Challenge");
    EXPECT_EQ(enumName(PackageType::SpecialRelicChestKey), "SpecialRelicChestKey");
    // Package numbers are written to the stored preferences, so inserting an enumerator in the
    // middle would change what saved values mean.
    EXPECT_EQ(static_cast<int>(PackageType::SpecialRelicChestKey), 53);
    EXPECT_EQ(static_cast<int>(TileEvent::RacingDice), 21);
    // A value with no declared name is written as its number instead of failing.
    EXPECT_EQ(enumName(static_cast<EffectType>(40)), "40");
    EXPECT_EQ(enumName(GameResult::Lose), "Lose");
}

}  // namespace
}  // namespace game
