#pragma once
// Every fixed text that is part of a saved key or value. These are the save format of every player:
// never change one once shipped. Texts shown to the player live elsewhere and never feed a key.
#include <string>
#include <string_view>

namespace game::SaveKeys {

// PrefKeyBuilder: root name, this infix, then the suffix keys.
inline constexpr std::string_view kKeyInfix = "_";
// Per-id keys (levels, spare cards): the builder's key, this mark, the id in decimal.
inline constexpr std::string_view kIdMark = "#";

// PrefsArrayStore: the separator after a text array's length block (outside the Base64 alphabet) and
// the suffixes of a 64-bit value's two halves.
inline constexpr char kTextArraySeparator = '|';
inline constexpr std::string_view kLongLowSuffix = "_lo";
inline constexpr std::string_view kLongHighSuffix = "_hi";

// The text a missing date-time key reads as; it never parses as a date-time.
inline constexpr std::string_view kNoDateTime = "never";

// DateTimeHelper.
inline constexpr std::string_view kSignedDay = "DateTimeHelper_SignedDay";
inline constexpr std::string_view kLastOnlineDate = "DateTimeHelper_LastOnlineDate";
inline constexpr std::string_view kOnlineTimeInDay = "DateTimeHelper_OnlineTimeInDay";

// TimedRewardLimits, filled with the TimedRewardId member name.
inline std::string timedPeriod(std::string_view idName) { return "TimedRewardPeriod_" + std::string(idName); }
inline std::string timedCount(std::string_view idName) { return "TimedRewardCount_" + std::string(idName); }

// FormationHelper: the slots of formation f, and the defaults-done flag.
inline std::string formationSlots(int formationId, std::string_view formationKey) {
    return "Formation" + std::to_string(formationId) + "_" + std::string(formationKey);
}
inline std::string formationDefaultsDone(std::string_view formationKey) {
    return "FormationDefaultsDone_" + std::string(formationKey);
}
// Where an unreadable stored array is kept before a new value replaces it.
inline std::string unreadableCopy(std::string_view key) { return std::string(key) + "_Unreadable"; }

// StaminaHelper.
inline constexpr std::string_view kStamina = "StaminaHelper_Stamina";

// PackageRewardPeriod and SeasonRewardPeriod, filled with the package key or TimedRewardId member name.
inline std::string packageStartDate(std::string_view packageKey) { return "PackageRewardStart_" + std::string(packageKey); }
inline std::string packageClaimedMask(std::string_view packageKey) { return "PackageRewardClaimed_" + std::string(packageKey); }
inline std::string seasonStarted(std::string_view idName) { return "SeasonRewardStarted_" + std::string(idName); }

// GameSettings.
inline constexpr std::string_view kSoundFx = "GameSettings_SoundFx";
inline constexpr std::string_view kMusic = "GameSettings_Music";
inline constexpr std::string_view kVibration = "GameSettings_Vibration";
inline constexpr std::string_view kNotifications = "GameSettings_Notifications";
inline constexpr std::string_view kUuid = "GameSettings_Uuid";
inline constexpr std::string_view kSessionCount = "GameSettings_SessionCount";
inline constexpr std::string_view kTutorialPresented = "GameSettings_TutorialPresented";

// UserAccount.
inline constexpr std::string_view kUserName = "UserAccount_UserName";
inline constexpr std::string_view kAccountId = "UserAccount_AccountId";
inline constexpr std::string_view kExtraProfile1 = "UserAccount_Extra1";
inline constexpr std::string_view kLegacyLinkedId = "UserAccount_LegacyLinkedId";
inline constexpr std::string_view kLoginProvider = "UserAccount_LoginProvider";
inline constexpr std::string_view kLinkedId = "UserAccount_LinkedId";
inline constexpr std::string_view kExtraProfile2 = "UserAccount_Extra2";
inline constexpr std::string_view kExperience = "UserAccount_Experience";
inline constexpr std::string_view kFacebookConnected = "UserAccount_FacebookConnected";
// The account id that means "no account", and the login provider code given to migrated accounts.
inline constexpr std::string_view kNoAccount = "NoAccount";
inline constexpr std::string_view kMigratedProvider = "MG";

// SurvivalPassHelper: the stamina spent towards the pass.
inline constexpr std::string_view kSurvivalPassStaminaSpent = "SurvivalPass_StaminaSpent";

// HeroHelper, filled with the hero id or, for the talent mark, the unlock level.
inline std::string heroPickedSkin(int heroId) { return "HeroHelper_PickedSkin_" + std::to_string(heroId); }
inline std::string heroTalentUnlock(int level) { return "HeroHelper_TalentUnlock_" + std::to_string(level); }
inline std::string heroUnusedCard(int heroId) { return "HeroHelper_UnusedCard_" + std::to_string(heroId); }

// EquipmentHelper: enhancement stones by the profession's member name, and the one advancement stock.
inline std::string equipmentEnhancementStone(std::string_view professionName) { return "EquipmentHelper_EnhancementStone_" + std::string(professionName); }
inline constexpr std::string_view kEquipmentAdvancementStone = "EquipmentHelper_AdvancementStone";

// StageHelper, filled with the flat stage index (and the chest key: 0 for the node chest, else a wave).
inline constexpr std::string_view kStageReachedIndex = "StageHelper_ReachedIndex";
inline std::string stageBestWave(int stageIndex) { return "StageHelper_BestWave_" + std::to_string(stageIndex); }
inline std::string stageDefenseTime(int stageIndex) { return "StageHelper_DefenseTime_" + std::to_string(stageIndex); }
inline std::string stageRetainedPercent(int stageIndex) { return "StageHelper_RetainedPercent_" + std::to_string(stageIndex); }
inline std::string stageChestClaimed(int stageIndex, int chestKey) {
    return "StageHelper_ChestClaimed_" + std::to_string(stageIndex) + "_" + std::to_string(chestKey);
}
inline constexpr std::string_view kStageCompleteGameCount = "StageHelper_CompleteGameCount";
inline constexpr std::string_view kStageLastPlayedIndex = "StageHelper_LastPlayedIndex";

// DungeonHelper: the dark maze's first-reward flag by level; heroic explorers by dungeon type name and storage id.
inline std::string dungeonFirstReward(int level) { return "DungeonHelper_FirstRewardDarkMaze_" + std::to_string(level); }
inline std::string dungeonHeroicExplorers(std::string_view dungeonTypeName, int storageId) {
    return "DungeonHelper_HeroicExplorer_" + std::string(dungeonTypeName) + "_" + std::to_string(storageId);
}

// SummonHelper, TalentHelper (filled with the talent id) and HighScoreHelper.
inline constexpr std::string_view kSummonSkipAnimation = "SummonHelper_SkipNewHeroAnimation";
inline constexpr std::string_view kSummonCount = "SummonHelper_NumberOfSummonHero";
inline constexpr std::string_view kSummonTickets = "SummonHelper_Tickets";
inline std::string talentUnlocked(int talentId) { return "TalentHelper_Unlocked_" + std::to_string(talentId); }
inline constexpr std::string_view kBestCrossedRoundParty1 = "HighScoreHelper_BestCrossedRoundParty1";
inline constexpr std::string_view kWinningStreakPvp = "HighScoreHelper_WinningStreakPvp";

// QuestHelper: the collected daily stars, and the milestone mask of a period (this text, the cycle's
// member name and the period number: yyyymmdd for a day, week year x 100 + week for a week).
inline constexpr std::string_view kQuestDailyStars = "QuestHelper_ClaimedDailyQuestStar";
inline constexpr std::string_view kQuestMilestoneMask = "QuestHelper_Milestone";
// AchievementHelper, filled with the AchievementType member name.
inline std::string achievementLevel(std::string_view typeName) { return "AchievementHelper_Level_" + std::string(typeName); }
inline std::string achievementValue(std::string_view typeName) { return "AchievementHelper_Value_" + std::string(typeName); }

// EventAttendanceHelper, filled with the AttendanceType member name (and the season number).
inline std::string attendanceStart(std::string_view eventName) { return "EventAttendance_Start_" + std::string(eventName); }
inline std::string attendanceLastClaim(std::string_view eventName) { return "EventAttendance_LastClaim_" + std::string(eventName); }
inline std::string attendanceClaimedIndex(std::string_view eventName, int season) {
    return "EventAttendance_ClaimedIndex_" + std::string(eventName) + "_" + std::to_string(season);
}
inline constexpr std::string_view kAttendanceFirstStartDone = "EventAttendance_FirstStartDone";

// PatrolRewardHelper: the JSON record of the rewards piled up, the two claim times and the bonus-ad record.
inline constexpr std::string_view kPatrolRecord = "PatrolReward_Record";
inline constexpr std::string_view kPatrolLastFreeClaim = "PatrolReward_LastFreeClaim";
inline constexpr std::string_view kPatrolLastAdClaim = "PatrolReward_LastAdClaim";
inline constexpr std::string_view kPatrolBonusAd = "PatrolReward_BonusAd";

// ResearchHelper: ability flags by node id, ritual marks by the ritual type's name, trait flags by type name and id.
inline std::string researchAbility(int id) { return "ResearchHelper_Ability_" + std::to_string(id); }
inline std::string ritualProgress(std::string_view typeName) { return "ResearchHelper_RitualProgress_" + std::string(typeName); }
inline std::string ritualChest(std::string_view typeName, int stepId) {
    return "ResearchHelper_RitualChest_" + std::string(typeName) + "_" + std::to_string(stepId);
}
inline std::string traitUnlocked(std::string_view typeName, int id) { return "ResearchHelper_Trait_" + std::string(typeName) + "_" + std::to_string(id); }

// The word of each countable resource's key (ResourceHelper + infix + word). Frozen: the word shown to
// the player is a separate text and may change.
namespace Resource {
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kCrystal = "Crystal";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kRedBean = "RedBean";
inline constexpr std::string_view kGoldenKey = "GoldenKey";
inline constexpr std::string_view kMagicRune = "MagicRune";
inline constexpr std::string_view kTimeRune = "TimeRune";
inline constexpr std::string_view kFreeAdTicket = "FreeAdTicket";
inline constexpr std::string_view kMilestoneQuestPoint = "MilestoneQuestPoint";
inline constexpr std::string_view kNextLevel = "NextLevel";
inline constexpr std::string_view kUndo = "Undo";
inline constexpr std::string_view kNormalRelicChestKey = "NormalRelicChestKey";
inline constexpr std::string_view kSpecialRelicChestKey = "SpecialRelicChestKey";
inline constexpr std::string_view kChallengeGorgeTicket = "ChallengeGorgeTicket";
inline constexpr std::string_view kDarkMazeTicket = "DarkMazeTicket";
inline constexpr std::string_view kBossHuntTicket = "BossHuntTicket";
inline constexpr std::string_view kRaidTicket = "RaidTicket";
}  // namespace Resource

}  // namespace game::SaveKeys
