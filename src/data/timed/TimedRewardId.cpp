/*
 * Converts timed reward ids to names and back through one table, in which the position of a name
 * is the numeric value of its id.
 */
#include "src/data/timed/TimedRewardId.h"

#include <array>

namespace game {
namespace {
// The order must match the enum, since nothing here compares the two. A surplus name fails to
// compile, but a lacking one leaves an empty name at the end. The names are also passed to
// SaveKeys to build period, count and season keys, so changing a string would part a reward from
// its saved state.
constexpr std::array<std::string_view, kTimedRewardIdCount> kNames = {
    "None",
    "DailyLogin",
    "DailyShop",
    "GoldShopAd",
    "Gold1",
    "Gold2",
    "NormalChestAdFree",
    "SpecialChestAdFree",
    "MythicRelic1",
    "MythicHero1",
    "StarterPack",
    "HeartBundle",
    "LegendaryRelic1",
    "DiamondShopAd",
    "HeartShopAd",
    "HeartPack1",
    "HeartPack2",
    "GoldPack1",
    "GoldPack2",
    "GoldenKeyPack1",
    "GoldenKeyPack2",
    "ChallengeGorgeDungeonTicket",
    "DarkMazeDungeonTicket",
    "BossHuntDungeonTicket",
    "DiamondLobbyFree",
    "FreeAdTicketWatchAd",
    "FreeAdTicket30Mins",
    "FreeAdTicketBuyGem",
    "Stamina",
    "DailyDeal",
    "ResultDouble",
    "CumulativeReward",
    "QuickCumulativeReward",
    "QdLogin",
    "QdWatchAds",
    "QdMakeIap",
    "QdCollectCoin",
    "QdCollectionDiamond",
    "QdOpenNormalChest",
    "QdpenSpecialChest",
    "QdEnhanceHero",
    "QdEnhanceEquipment",
    "QdEnhanceArtifact",
    "QdPlayStage1",
    "QdWinStage1",
    "QdPlayDungeon",
    "QdDefeatEnemies",
    "QdDefeatBoss",
    "QdVisitVillage",
    "QdBuyHeroMercenaryCamp",
    "QdSuccessRescue",
    "QdTreasure",
    "QdDefeatElite",
    "QdBuyMagicCardShop",
    "QwOpenSpecialChest5",
    "QwBlackMarket5",
    "QwBlackMarket10",
    "QwBlackMarket15",
    "QwCompleteQd6",
    "QwCompleteQd14",
    "QwCompleteQd20",
    "QwKill20000",
    "QwKill40000",
    "QwKill50Boss",
    "RaidTicket",
    "ChallengeGorgeDungeonTicketDiamond",
    "DarkMazeDungeonTicketDiamond",
    "BossHuntDungeonTicketDiamond",
    "ChallengeGorgeDungeonTicketInterval",
    "DarkMazeDungeonTicketInterval",
    "BossHuntDungeonTicketInterval",
    "AdFree24h",
    "DailyQuestStar",
    "ArtifactAd",
    "SpinFree",
    "SpinAd",
    "PatrolReward",
    "PatrolRewardAds",
    "NormalRelicChestAdFree",
    "SpecialRelicChestAdFree",
};
}  // namespace

// The range is checked before the cast to size_t, which would turn a negative value into a huge
// index. Ids out of range read as "None", so that name alone does not prove the id was None.
std::string_view timedRewardIdName(TimedRewardId id) {
    const auto index = static_cast<int>(id);
    return index >= 0 && index < kTimedRewardIdCount ? kNames[static_cast<std::size_t>(index)] : kNames[0];
}

// Matches the exact spelling and case: "Gold1" gives the id with value 4, "gold1" gives nullopt.
// "None" is a match too and returns TimedRewardId::None, not nullopt.
std::optional<TimedRewardId> timedRewardIdFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<TimedRewardId>(i);
    return std::nullopt;
}

}  // namespace game
