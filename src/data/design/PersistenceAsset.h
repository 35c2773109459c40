#pragma once
// The design data of the game: every list of records, read from assets/data/ at start-up and never changed
// afterwards (but the hero list, which HeroHelper sorts by grade once). Lookups return the first record
// with the asked id, or null. A file that is missing, malformed or names an id that does not exist stops
// the load with a DesignDataError naming the file, the record and the field.
#include <string>
#include <vector>

#include "src/data/design/AssetReader.h"
#include "src/data/resources/HelperSingleton.h"

namespace game {

// A stage record with the id it is looked up by (1 to 20 for the adventure).
struct StageEntry {
    int id = 0;
    StageAsset asset;
};

class PersistenceAsset : public HelperSingleton<PersistenceAsset> {
public:
    // The files of assets/data/, one per record type.
    struct Files {
        static constexpr std::string_view kHeroes = "heroes.json";
        static constexpr std::string_view kHeroTalents = "hero_talents.json";
        static constexpr std::string_view kEnemies = "enemies.json";
        static constexpr std::string_view kEnemySkills = "enemy_skills.json";
        static constexpr std::string_view kElementalBuffs = "elemental_buffs.json";
        static constexpr std::string_view kSynergies = "synergies.json";
        static constexpr std::string_view kStages = "stages.json";
        static constexpr std::string_view kLevels = "levels.json";
        static constexpr std::string_view kRewardsInGame = "rewards_in_game.json";
        static constexpr std::string_view kBonusCards = "bonus_cards.json";
        static constexpr std::string_view kMagicCards = "magic_cards.json";
        static constexpr std::string_view kRelics = "relics.json";
        static constexpr std::string_view kGems = "gems.json";
        static constexpr std::string_view kWaveBonuses = "wave_bonuses.json";
        static constexpr std::string_view kFates = "fates.json";
        static constexpr std::string_view kSpells = "spells.json";
        static constexpr std::string_view kSpellTrainings = "spell_trainings.json";
        static constexpr std::string_view kEquipment = "equipment.json";
        static constexpr std::string_view kAchievements = "achievements.json";
        static constexpr std::string_view kQuests = "quests.json";
        static constexpr std::string_view kAttendance = "attendance.json";
        static constexpr std::string_view kTalents = "talents.json";
        static constexpr std::string_view kResearch = "research.json";
        static constexpr std::string_view kSoulRituals = "soul_rituals.json";
        static constexpr std::string_view kPackages = "packages.json";
        static constexpr std::string_view kDailyPackages = "daily_packages.json";
        static constexpr std::string_view kDailyShop = "daily_shop.json";
    };

    // Reads every file and checks the cross-references; throws engine::DesignDataError.
    PersistenceAsset();

    std::vector<HeroAsset> listHero;
    std::vector<HeroTalentAsset> listHeroTalent;
    std::vector<EnemyAsset> listEnemy;
    std::vector<EnemySkillAsset> listEnemySkill;
    ElementalBuffAsset elementalBuffAsset;
    std::vector<BuffFormationAsset> listBuffFormationAsset;
    std::vector<StageEntry> listStage;
    std::vector<LevelAsset> listLevel;
    std::vector<RewardInGameAsset> listRewardInGame;
    std::vector<BonusCardAsset> listBonusCard;
    std::vector<MagicCardAsset> listMagicCard;
    std::vector<RelicAsset> listRelic;
    std::vector<GemAsset> listGem;
    std::vector<WaveBonusAsset> listWaveBonus;
    std::vector<FateAsset> listFate;
    std::vector<SpellAsset> listSpell;
    std::vector<SpellTrainingAsset> listSpellTraining;
    std::vector<EquipmentAsset> listEquipment;
    std::vector<AchievementAsset> listAchievement;
    std::vector<QuestAsset> listQuest;
    std::vector<EventAttendanceAsset> listEventAttendance;
    std::vector<TalentAsset> listTalent;
    std::vector<ResearchAsset> listResearch;
    ListSoulRitualAsset listSoulRitual;
    std::vector<ProductPackageAsset> listProductPackage;
    std::vector<PPA_DailyReward> listDailyPackage;
    std::vector<DailyShopAsset> listDailyShop;

    const HeroAsset* getHero(int id) const;
    const EnemyAsset* getEnemy(int id) const;
    const RelicAsset* getRelic(int id) const;
    const StageAsset* getStage(int stageId) const;
    const LevelAsset* getLevel(int stageId) const;
    const MagicCardAsset* getMagicCard(int id) const;
    const BonusCardAsset* getBonusCard(BonusCardId cardId) const;
    const ProductPackageAsset* getPackage(PackageType type) const;
    const EventAttendanceAsset* getAttendance(AttendanceType type) const;
    const AchievementAsset* getAchievement(AchievementType type) const;

private:
    void load();
    void validate() const;
};

}  // namespace game
