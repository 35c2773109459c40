/*
 * Turns designed packages and prices into concrete rewards and writes them into the player's saved
 * state. A list is first made definite, by validateListPackageItem or by drawing grades, because
 * saveReward rolls nothing itself and takes type, amount and item id as they stand. Payment goes
 * through checkToBuyWithPricingNonIap, which hands over to a callback once the price is met; in
 * buyWithPricingNonIap that callback makes the grant. Charge and grant meet inside inOneCommit,
 * whose batches nest, except when an ad delays the callback until the outer batch is over.
 */
#include "src/shop/store/ProductPackageHelper.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveBatch.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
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
#include "src/data/resources/SpecialRelicChestKeyResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/data/resources/TimeRuneResource.h"
#include "src/data/settings/UserAccount.h"
#include "src/data/tables/SmallTables.h"
#include "src/shop/ads/AdHelper.h"
#include "src/data/pass/BattlePassHelper.h"
#include "src/shop/store/OwedChestHelper.h"
#include "src/shop/store/IapHelper.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {

namespace {

// Grants are saved at once; the reward list popup redraws the counters when it closes.
template <class Resource>
void credit(int amount) {
    Resource::update(amount, true, false);
}

// The charge is tried before the callback is looked at, so an empty callback still pays the price,
// and a refused charge leaves the callback uncalled.
template <class Resource>
void charge(int price, const std::function<void()>& onSuccessCallback) {
    if (Resource::tryToConsume(price) && onSuccessCallback) onSuccessCallback();
}

}  // namespace

void ProductPackageHelper::saveReward(const PackageItem& reward) {
    // Only amounts below zero are turned away here; zero goes on to its case like any other
    // amount.
    const int amount = reward.amount;
    if (amount < 0) {
        engine::Debug::logError("ProductPackageHelper: refused a reward of " + std::string(enumName(reward.rewardType)) +
                                " with the negative amount " + std::to_string(amount));
        return;
    }
    // There is no default case: a new reward type needs a case of its own here, or granting it
    // would change nothing and log nothing.
    switch (reward.rewardType) {
        case RewardType::Diamond:
            credit<DiamondResource>(amount);
            // Earned diamonds and gold also feed achievements, and gold feeds the coin quest as
            // well. These counts belong to this path alone: saveRewardByAmount credits gold
            // without them.
            AchievementHelper::increasingValue(AchievementType::EarnDiamond, static_cast<float>(amount));
            break;
        case RewardType::Gold:
            credit<GoldResource>(amount);
            QuestHelper::countStepForQuest(TimedRewardId::QdCollectCoin, amount);
            AchievementHelper::increasingValue(AchievementType::EarnGold, static_cast<float>(amount));
            break;
        case RewardType::Stamina: StaminaHelper::update(amount); break;
        case RewardType::GoldenKey: credit<GoldenKeyResource>(amount); break;
        case RewardType::MagicRune: credit<MagicRuneResource>(amount); break;
        // Red beans are kept as time runes, as their price is charged.
        case RewardType::RedBean: credit<TimeRuneResource>(amount); break;
        case RewardType::ChallengeGorgeDungeonTicket: credit<ChallengeGorgeTicketResource>(amount); break;
        case RewardType::DarkMazeDungeonTicket: credit<DarkMazeTicketResource>(amount); break;
        case RewardType::BossHuntDungeonTicket: credit<BossHuntTicketResource>(amount); break;
        // The purchase is a switch and not a quantity, so the amount is not used.
        case RewardType::AdFree: IapHelper::setPurchasedAdFree(); break;
        case RewardType::FreeAdTicket: credit<FreeAdTicketResource>(amount); break;
        case RewardType::RelicFragment:
            // Ownership is asked before the fragments are stored, so the achievement is judged by
            // what the player had before this grant. The hero fragments below keep the same order.
            if (!RelicHelper::relicLevels().isOwned(reward.itemId)) AchievementHelper::increasingValue(AchievementType::UnlockArtifact, 1);
            RelicHelper::relicReservedCards().updateReservedCard(reward.itemId, amount);
            break;
        case RewardType::HeroSkin:
            // The skin is named by itemId alone; the amount plays no part.
            HeroHelper::setSkinUnlocked(reward.itemId);
            AchievementHelper::increasingValue(AchievementType::UnlockHeroSkin, 1);
            break;
        // Two overloads share this name: advancement stones go in by amount only, while
        // enhancement stones are kept by profession, which travels in itemId as the number of a
        // Profession value.
        case RewardType::EquipmentAdvancementStone: EquipmentHelper::updateReserveStone(amount); break;
        case RewardType::EquipmentEnhancementStone:
            EquipmentHelper::updateReserveStone(static_cast<Profession>(reward.itemId), amount);
            break;
        case RewardType::HeroFragment:
            if (!HeroHelper::heroLevels().isOwned(reward.itemId)) AchievementHelper::increasingValue(AchievementType::UnlockHero, 1);
            HeroHelper::heroReservedCards().updateReservedCard(reward.itemId, amount);
            break;
        case RewardType::UserXp: UserAccount::addXp(static_cast<std::int64_t>(amount)); break;
        case RewardType::BattlePassXp: BattlePassHelper::addXp(static_cast<std::int64_t>(amount)); break;
        case RewardType::NormalRelicChestKey: credit<NormalRelicChestKeyResource>(amount); break;
        case RewardType::SpecialRelicChestKey: credit<SpecialRelicChestKeyResource>(amount); break;
        case RewardType::SummonTicket: SummonHelper::updateTicket(amount); break;
        // Chests are opened later by the reward list popup: until then they are owed, saved with this grant.
        case RewardType::NormalChest:
        case RewardType::SpecialChest:
        case RewardType::NormalRelicChest:
        case RewardType::SpecialRelicChest: OwedChestHelper::owe(reward.rewardType, amount); break;
        // These carry nothing to keep.
        case RewardType::Ad:
        case RewardType::TalentEnhancementStone: break;
    }
}

void ProductPackageHelper::saveReward(const std::vector<PackageItem>& listReward) {
    // A copy, since a grant may raise events whose listeners change the caller's list.
    const std::vector<PackageItem> rewards = listReward;
    // Each entry is judged on its own: one refused for a negative amount is logged and skipped,
    // and the entries after it are still granted.
    for (const PackageItem& reward : rewards) saveReward(reward);
}

bool ProductPackageHelper::grantRewards(const std::vector<PackageItem>& rewards, const std::function<void()>& recordFirst,
                                        const std::function<void()>& recordAfter) {
    // The lambda may capture by reference because inOneCommit runs it before returning. If
    // recordFirst throws, neither the rewards nor recordAfter are reached, and the exception goes
    // on to the caller.
    return inOneCommit([&] {
        if (recordFirst) recordFirst();
        saveReward(rewards);
        if (recordAfter) recordAfter();
    });
}

bool ProductPackageHelper::inOneCommit(const std::function<void()>& writes) {
    // The batch must be open before the first write, since it is what holds the saves back until
    // commit.
    engine::SaveBatch batch;
    // Run outside the try block on purpose of the result: false speaks only of a refused commit,
    // while an exception thrown by the writes themselves, even a StoreError, passes through to the
    // caller.
    if (writes) writes();
    try {
        batch.commit();
        return true;
    } catch (const engine::StoreError& e) {
        // A refusal by the disk has been told by the store, once for a run of them.
        if (!engine::PlayerPrefs::saveFailing())
            engine::Debug::logError(std::string("ProductPackageHelper: the store refused a grant: ") + e.what());
        return false;
    }
}

void ProductPackageHelper::saveRewardByAmount(const PackageItem& reward, int amountChange) {
    // With an amountChange of 3 and a reward of 50 gold this credits 150. Rewards of other types
    // are passed over silently.
    if (reward.rewardType == RewardType::Gold) credit<GoldResource>(amountChange * reward.amount);
}

// Currency prices are settled during this call, so the callback has run, or never will, by the
// time it returns. With an ad the callback may run later, so it must own whatever it uses.
void ProductPackageHelper::checkToBuyWithPricingNonIap(const PackagePricing& pricing, std::function<void()> onSuccessCallback) {
    const int price = pricing.price;
    switch (pricing.priceCurrency) {
        case CurrencyType::Diamond: charge<DiamondResource>(price, onSuccessCallback); break;
        case CurrencyType::Gold: charge<GoldResource>(price, onSuccessCallback); break;
        case CurrencyType::GoldenKey: charge<GoldenKeyResource>(price, onSuccessCallback); break;
        case CurrencyType::MagicRune: charge<MagicRuneResource>(price, onSuccessCallback); break;
        case CurrencyType::RedBean: charge<TimeRuneResource>(price, onSuccessCallback); break;
        case CurrencyType::ChallengeGorgeDungeonTicket: charge<ChallengeGorgeTicketResource>(price, onSuccessCallback); break;
        case CurrencyType::DarkMazeDungeonTicket: charge<DarkMazeTicketResource>(price, onSuccessCallback); break;
        case CurrencyType::BossHuntDungeonTicket: charge<BossHuntTicketResource>(price, onSuccessCallback); break;
        // Keys are held like any currency: a price in keys is paid in keys, not given away.
        case CurrencyType::NormalRelicChestKey: charge<NormalRelicChestKeyResource>(price, onSuccessCallback); break;
        case CurrencyType::SpecialRelicChestKey: charge<SpecialRelicChestKeyResource>(price, onSuccessCallback); break;
        case CurrencyType::Ad: payWithAd(std::move(onSuccessCallback)); break;
        // Nothing is charged in this group; the callback runs at once.
        case CurrencyType::Free:
        case CurrencyType::Iap:
        case CurrencyType::Event:
        case CurrencyType::Stamina:
            if (onSuccessCallback) onSuccessCallback();
            break;
    }
}

void ProductPackageHelper::buyWithPricingNonIap(const PackagePricing& pricing, std::vector<PackageItem> rewards,
                                                std::function<void()> onGranted) {
    // For a price paid at once, grantRewards runs inside this batch and its own batch is the inner
    // one, so charge and rewards are saved together. After a watched ad this batch has already
    // closed, and the batch in grantRewards is then the outermost and saves the grant.
    inOneCommit([&] {
        // Rewards and onGranted are moved into the callback, because it can outlive this call
        // while an ad is playing. A reference to the parameters would dangle by then.
        checkToBuyWithPricingNonIap(pricing, [rewards = std::move(rewards), onGranted = std::move(onGranted)] {
            grantRewards(rewards);
            // Runs whether or not the disk took the grant, since the rewards are in force either
            // way. For a price paid at once it also runs before the outer commit, so what it
            // writes lands in that commit.
            if (onGranted) onGranted();
        });
    });
}

void ProductPackageHelper::payWithAd(std::function<void()> onSuccessCallback) {
    AdHelper::showRewardedVideoValidated(
        std::string(kAdPlacementNonIap),
        [onSuccessCallback = std::move(onSuccessCallback)] {
            // What the ad paid for comes first and does not depend on the popup queue: without a
            // PopupQueueMeta instance only the offer to remove ads is left out.
            if (onSuccessCallback) onSuccessCallback();
            if (PopupQueueMeta* queue = PopupQueueMeta::instance())
                queue->addToQueue(std::make_shared<ActionRunner>(
                    [](ActionRunner::OnComplete onComplete) { AdHelper::checkForShowingPopupRemoveAd(onComplete); }));
        },
        nullptr);
}

// The result serves for display and does not tell what a price charges: RedBean falls to the
// default and gives Diamond here, while checkToBuyWithPricingNonIap takes time runes for it.
RewardType ProductPackageHelper::currencyToRewardType(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Gold: return RewardType::Gold;
        case CurrencyType::Ad: return RewardType::Ad;
        case CurrencyType::Stamina: return RewardType::Stamina;
        case CurrencyType::GoldenKey: return RewardType::GoldenKey;
        case CurrencyType::DarkMazeDungeonTicket: return RewardType::DarkMazeDungeonTicket;
        case CurrencyType::BossHuntDungeonTicket: return RewardType::BossHuntDungeonTicket;
        case CurrencyType::NormalRelicChestKey: return RewardType::NormalRelicChestKey;
        case CurrencyType::SpecialRelicChestKey: return RewardType::SpecialRelicChestKey;
        default: return RewardType::Diamond;
    }
}

// The pointer leads into the design data's own list, not to a copy, so it holds only as long as
// that list is left unchanged. If two entries had the same type, the first would win.
const ProductPackageAsset* ProductPackageHelper::getPackageAsset(PackageType packageType) {
    for (const ProductPackageAsset& asset : PersistenceAsset::instance().listProductPackage)
        if (asset.packageType == packageType) return &asset;
    return nullptr;
}

// Takes the first match and does not add up: entries of 100 and 50 diamonds give 100. The plain
// amount is read even when the entry is marked for a random one, and 0 also stands for a type the
// package lacks.
int ProductPackageHelper::firstAmountOf(const ProductPackageAsset& asset, RewardType type) {
    for (const PackageItem& item : asset.listPackage)
        if (item.rewardType == type) return item.amount;
    return 0;
}

std::vector<PackageItem> ProductPackageHelper::buildListPackageItem(PackageType packageType, int count) {
    const ProductPackageAsset* asset = getPackageAsset(packageType);
    if (!asset) return {};
    std::vector<PackageItem> repeated;
    // The entries are repeated before validation, not multiplied after it, so that every copy
    // rolls its own amount and id. With a count of 3, a random gold entry might roll 12, 19 and 15
    // and come out merged as 46. A count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i) repeated.insert(repeated.end(), asset->listPackage.begin(), asset->listPackage.end());
    return validateListPackageItem(repeated, 1.0f);
}

std::vector<PackageItem> ProductPackageHelper::buildListPackageItem(const WeightedRandomizer<Grade>& gradeRate, int count,
                                                                    const std::function<PackageItem(Grade)>& getter) {
    std::vector<PackageItem> result;
    // Draws that agree are merged as they come: two draws of the same relic through
    // getPackageItemRelic make one entry of 2. The result can therefore be shorter than count. The
    // getter must not be empty when count is above 0, since calling an empty std::function throws.
    for (int i = 0; i < count; ++i) addUniqueRewardToList(getter(gradeRate.getRandomObject()), result);
    return result;
}

std::vector<PackageItem> ProductPackageHelper::validateListPackageItem(const std::vector<PackageItem>& listReward, float percent) {
    std::vector<PackageItem> result;
    for (const PackageItem& entry : listReward) {
        const PackageItem item = entry.clone();
        const int base = item.randomAmount ? engine::Random::range(item.rangedAmount.min, item.rangedAmount.max + 1) : item.amount;
        // Single precision, halves to the even neighbour.
        const float scaled = static_cast<float>(base) * percent;
        // At 0.5 a base of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4. A base of 1
        // gives 0.5, becomes 0 and is dropped on the next line, before any id is rolled for it.
        const int amount = static_cast<int>(std::nearbyint(scaled));
        if (amount <= 0) continue;
        int itemId = 0;
        switch (item.rewardType) {
            case RewardType::RelicFragment:
                // A random amount implies a random relic: the designed id is then ignored, even a
                // valid one. Otherwise a negative id asks for a roll, and 0 counts as a real id.
                // Hero fragments follow the same rule.
                itemId = item.randomAmount || item.itemId < 0 ? RelicHelper::getRandomRelicId() : item.itemId;
                break;
            case RewardType::HeroFragment:
                itemId = item.randomAmount || item.itemId < 0 ? HeroHelper::getRandomPlayerId() : item.itemId;
                break;
            case RewardType::EquipmentEnhancementStone:
                // Here 0 is the value that asks for a roll, unlike the fragments above, where only
                // a negative id does.
                itemId = item.randomAmount || item.itemId == 0 ? static_cast<int>(HeroHelper::getRandomHeroProfession()) : item.itemId;
                break;
            // A skin is its id: without it the grant would unlock skin 0.
            case RewardType::HeroSkin: itemId = item.itemId; break;
            default: break;
        }
        // Merging comes after the ids are settled, so two random entries that happen to roll the
        // same relic become one.
        addUniqueRewardToList(PackageItem(item.rewardType, amount, itemId), result);
    }
    return result;
}

void ProductPackageHelper::addUniqueRewardToList(const PackageItem& reward, std::vector<PackageItem>& list) {
    // With fragments of relic 3 x2 and relic 5 x1 in the list, adding relic 3 x4 raises the first
    // entry to 6, and adding relic 7 x1 appends a third. Existing entries keep their place, so the
    // list stays in order of first appearance.
    const bool byId = shouldCheckItemIdForSameItem(reward.rewardType);
    for (PackageItem& entry : list)
        if (entry.rewardType == reward.rewardType && (!byId || entry.itemId == reward.itemId)) {
            entry.addAmount(reward.amount);
            return;
        }
    list.push_back(reward);
}

void ProductPackageHelper::addUniqueRewardsToList(const std::vector<PackageItem>& listFrom, std::vector<PackageItem>& listTo) {
    // The copy lets both arguments be the same list: without it, the amounts and the storage being
    // walked could change underfoot. Adding a list of 10 gold to itself gives 20 gold.
    const std::vector<PackageItem> from = listFrom;
    for (const PackageItem& reward : from) addUniqueRewardToList(reward, listTo);
}

PackageItem ProductPackageHelper::getPackageItemHero(Grade grade) {
    // The starting value also covers a grade outside the cases below. None shares the roll of
    // Common here, but the hero is still drawn with the grade as it was passed.
    int amount = 1;
    switch (grade) {
        case Grade::None:
        case Grade::Common: amount = engine::Random::range(1, 4); break;
        case Grade::Rare:
        case Grade::Epic: amount = engine::Random::range(1, 3); break;
        case Grade::Legendary: amount = 1; break;
    }
    return PackageItem(RewardType::HeroFragment, amount, HeroHelper::getRandomHeroIdFromGrade(grade));
}

PackageItem ProductPackageHelper::getPackageItemRelic(Grade grade) {
    return PackageItem(RewardType::RelicFragment, 1, RelicHelper::getRandomRelicIdFromGrade(grade));
}

// Only the three types named here go through the text table; the others show the bare name of
// their enum value.
std::string ProductPackageHelper::getStringPackageRewardType(RewardType type) {
    switch (type) {
        case RewardType::EquipmentAdvancementStone: return engine::Texts::get("reward.caption.EquipmentAdvancementStone");
        case RewardType::EquipmentEnhancementStone: return engine::Texts::get("reward.caption.EquipmentEnhancementStone");
        case RewardType::HeroFragment: return engine::Texts::get("reward.caption.HeroFragment");
        default: return std::string(enumName(type));
    }
}

}  // namespace game
