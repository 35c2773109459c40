#pragma once
// The player's heroes: owned heroes and their levels (1 to 25), spare cards, three formations of six,
// skins, talent-unlock marks, and the hero formulas (prices, power, level bonus, random picks, elemental
// matchups). Heroes 1 to 20 are owned at level 1 and fill the formations on the first launch.
#include <optional>
#include <utility>
#include <vector>

#include "src/core/events/EffectType.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/stores/FormationHelper.h"
#include "src/data/stores/ReservedCard.h"

namespace game {

class Character;
class RHero;

enum class HeroSortOrder : int { Grade = 0, Level = 1 };

// What a level upgrade did, checked in this order.
enum class HeroUpgradeResult { Upgraded, AtMaxLevel, NotEnoughCards, NotEnoughGold };

class HeroHelper : public HelperSingleton<HeroHelper>,
                   public IHelperInit,
                   public IPrefKeyHolder,
                   public IReservedCardHolder<HeroHelper>,
                   public IFormationHolder<HeroHelper, HeroAsset> {
public:
    static constexpr int kMaxLevel = 25;
    static constexpr int kFormationSlots = 6;
    static constexpr int kFormationCount = 3;
    static constexpr float kAttackGrowthPerLevel = 0.3f;
    static constexpr int kCardCostFactor = 4;
    static constexpr int kMinCardCost = 1;
    // Units never take less than this share of damage from an elemental matchup.
    static constexpr float kElementalFloor = -0.95f;

    static const std::vector<int>& listDefaultHeroId();

    void init() override;
    void lateInit() override;

    LevelHelper& mLevel() { return mLevelStore; }
    ReservedCard<HeroHelper>& mReserveCard() override { return mReserveCardStore; }
    FormationHelper<HeroHelper, HeroAsset>& mFormation() override { return mFormationStore; }
    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }

    static LevelHelper& heroLevels() { return instance().mLevelStore; }
    static ReservedCard<HeroHelper>& heroReservedCards() { return instance().mReserveCardStore; }
    static FormationHelper<HeroHelper, HeroAsset>& heroFormation() { return instance().mFormationStore; }
    // Never initialised: its keys sit under the bare root ("LevelHelper#<heroId*10+skinId>").
    static LevelHelper& heroSkins() { return instance().mSkinStore; }

    static const WeightedRandomizer<Grade>& summonGradeTable();
    static const WeightedRandomizer<Grade>& patrolGradeTable();
    static const WeightedRandomizer<Grade>& normalChestGradeTable();
    static const WeightedRandomizer<Grade>& specialChestGradeTable();

    // Lookups and random picks over the design list (sorted by grade from lateInit on).
    static const HeroAsset* getHeroAsset(int id);
    static int getHeroLevel(const HeroAsset& heroAsset);
    static std::vector<const HeroAsset*> getListHeroAssetOwned();
    static const HeroAsset* getRandomHeroAssetWithGrade(Grade grade);
    // 0 when no hero has the grade.
    static int getRandomHeroIdFromGrade(Grade grade);
    static int getRandomPlayerId();
    static Profession getRandomHeroProfession();

    // Prices and unlock levels.
    static int getUpgradeCardCost(int heroId);
    static int getUpgradeCardCost(const HeroAsset& heroAsset) { return getUpgradeCardCost(heroAsset.id); }
    static int getLevelUpgradeGoldPrice(const HeroAsset& heroAsset);
    // The doubling price rule shared with relics: min(int(2^(level-1)) x base, cap) by grade; 0 for None.
    static int levelUpgradeGoldPrice(Grade grade, int level);
    static int getPriceDiamond(Grade grade);
    static int getUnlockLevelForTalent(int talentIndex);
    static int getUpgradeGoldCost(Grade grade, int currentLevel);
    static int getUpgradeGoldCostByLevel(int currentLevel);
    static int getUpgradeCardCostByLevel(int currentLevel) { return currentLevel; }
    static int getLevelForLevelUpgrade(int heroUpgardeIndex);

    // The lobby's level upgrade: refuses at the maximum, without the cards or without the gold; otherwise
    // spends the gold, then the cards, then raises the level and counts the quest step and the achievement.
    static HeroUpgradeResult upgradeLevel(const HeroAsset& heroAsset);

    // Power and bonuses.
    static int getHeroPower(Profession profession, float attack, float defense, float hp);
    // A run hero's power from its profession and its battle stats; 0 without its design or stats.
    static int getHeroPower(const RHero& hero);
    static int getAttackPowerByLevel(float attackPower, int level);
    static BuffValue getBuffValueByLevel(const HeroAsset& heroAsset);
    static BuffHolder buildHeroTalentBuff() { return {}; }
    static BuffHolder getPlayerBuff() { return {}; }

    // Battle lookups. 0 for a missing record or an index outside its lists.
    static float getValueSkill(const HeroAsset* heroAsset, int skillIndex, int valueIndex);
    static float getValueSkill(const EnemyAsset* enemyAsset, int skillIndex, int valueIndex);
    // The matchup of an attacker's element against a target's, never below kElementalFloor; 0 without an entry.
    static float getElementalBuffValue(Elemental attacker, Elemental target);
    static float getElementalBuffDuration(Elemental attacker, Elemental target);
    // The bad status effects, in the order units test them.
    static const std::vector<EffectType>& badEffects();
    // The same lookups for battle units: a hero's or an enemy's own skill values (0 for any other unit or
    // none), the matchup of their elements, and the bad effects active on a unit.
    static float getValueSkill(const Character* character, int skillIndex, int valueIndex);
    static float getElementalBuffValue(const Character& character, const Character& target);
    static float getElementalBuffDuration(const Character& character, const Character& target);
    static std::vector<EffectType> getBadEffects(const Character& character);

    // Skins. A skin id is one decimal digit (0 to 9): heroId x 10 + skinId is its stored id.
    static int buildSkinLevelId(int heroId, int skinId) { return heroId * 10 + skinId; }
    static std::pair<int, int> extractSkinInfo(int rawData) { return {rawData / 10, rawData % 10}; }
    static void setSkinUnlocked(int heroId, int skinId);
    static void setSkinUnlocked(int rawSkinData);
    static bool isSkinUnlocked(int heroId, int skinId);
    static int getPickedUpSkin(int heroId);
    static void setPickedUpSkin(int heroId, int skinId);
    static bool isSkinPickedUp(int heroId, int skinId) { return skinId == getPickedUpSkin(heroId); }

    // One mark per unlock level, shared by all heroes.
    static bool isHeroTalentUnlocked(int levelToUnlock);
    static void setHeroTalentUnlock(int levelToUnlock);
    static int getUnusedCardCount(int heroId);
    static void updateUnusedCard(int heroId, int amount);

    static std::string getStringProfession(Profession profession);
    static std::string getQualityGradeName(Grade grade) { return enumName(grade); }
    static HeroSortOrder sorting() { return instance().mSorting; }
    static void switchSorting();

private:
    friend class HelperSingleton<HeroHelper>;
    HeroHelper();

    ReservedCard<HeroHelper> mReserveCardStore;
    PrefKeyBuilder mKey;
    LevelHelper mLevelStore;
    FormationHelper<HeroHelper, HeroAsset> mFormationStore;
    LevelHelper mSkinStore;
    HeroSortOrder mSorting = HeroSortOrder::Grade;
};

}  // namespace game
