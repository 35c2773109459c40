#pragma once
// Hero equipment: three pieces a hero (Atk, Def, Hp), each from level 1 up to min(5 x hero level, 20).
// Ordinary steps cost enhancement stones of the hero's profession, the step out of every fifth level
// costs advancement stones (one stock for all heroes).
#include <utility>
#include <vector>

#include "src/data/buffs/BuffValue.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/TextLookup.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/resources/HelperSingleton.h"

namespace game {

struct EquipmentProfessionBuff {
    Profession profession = Profession::None;
    float atk = 0;
    float def = 0;
    float hp = 0;
};

class EquipmentHelper : public HelperSingleton<EquipmentHelper>, public IPrefKeyHolder, public IHelperInit {
public:
    static constexpr int kMaxLevel = 20;
    static constexpr int kLevelsPerHeroLevel = 5;
    // The pieces, by the stat they raise.
    static constexpr StatType kPieces[] = {StatType::Atk, StatType::Def, StatType::Hp};

    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }
    LevelHelper& mLevel() { return mLevelStore; }
    void init() override;
    void lateInit() override {}

    static LevelHelper& equipmentLevels() { return instance().mLevelStore; }
    static const std::vector<EquipmentProfessionBuff>& listProfessionBuff();

    static int buildHeroEquipmentLevelId(int heroId, StatType statBuff) { return heroId * 10 + static_cast<int>(statBuff); }
    static int getLevel(int heroId, StatType statBuff);
    static void setLevel(int heroId, StatType statBuff, int newLevel);
    static void increasingLevel(int heroId, StatType statBuff, int levelUp);
    static int getMaxLevelCanUpgrade(int heroId);
    // True once the piece stands at or above its ceiling (a hero not owned has ceiling 0).
    static bool isReachedMaxLevelCanUpGrade(int heroId, StatType statBuff);
    // The next step is an advancement.
    static bool isReachedLevelToUnlock(int heroId, StatType statBuff) { return getLevel(heroId, statBuff) % 5 == 0; }
    static int getPriceEnhancementStoneUpgrade(int level) { return 4 * level + 1; }
    static int getPriceAdvancementStoneUpgrade(int level) { return 2 * (level / 5) + 1; }

    static int getReserveStone(Profession profession);
    static void setReserveStone(Profession profession, int amount);
    static void updateReserveStone(Profession profession, int amount);
    static int getReserveStone();
    static void setReserveStone(int amount);
    static void updateReserveStone(int amount);

    // Whether one of the hero's pieces can take its next step now.
    static bool canUpgradeEquipment(const HeroAsset& heroAsset);
    // Spends the step's stones, raises the piece, announces the change and counts the quest step and the
    // achievement; false (nothing changed) when the step is not possible.
    static bool upgrade(const HeroAsset& heroAsset, StatType statBuff);
    static float getValueBuffIncrement(Profession profession, StatType buffStat);
    static BuffValue getStatBuffValueByLevel(const HeroAsset& heroAsset, StatType statBuff);
    // The description filled with the displayed values of listValue; the description alone without them.
    static std::string getEquipmentEffect(const EquipmentAsset& equipmentAsset, const TextLookup& text);

private:
    friend class HelperSingleton<EquipmentHelper>;
    EquipmentHelper();
    static bool canStep(const HeroAsset& heroAsset, StatType statBuff);

    PrefKeyBuilder mKey;
    LevelHelper mLevelStore;
};

}  // namespace game
