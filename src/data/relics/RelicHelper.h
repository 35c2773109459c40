#pragma once
// The player's relics: levels (owned at 1, at most 20), spare cards, one formation of six, the relic
// prices and random picks, and the relic part of the battle's outer buff. No relic is given at the start.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/TextLookup.h"
#include "src/data/keys/IHelperInit.h"
#include "src/data/keys/LevelHelper.h"
#include "src/data/resources/HelperSingleton.h"
#include "src/data/stores/FormationHelper.h"
#include "src/data/stores/ReservedCard.h"

namespace game {

class RelicHelper : public HelperSingleton<RelicHelper>,
                    public IHelperInit,
                    public IPrefKeyHolder,
                    public IReservedCardHolder<RelicHelper>,
                    public IFormationHolder<RelicHelper, RelicAsset> {
public:
    static constexpr int kMaxLevel = 20;
    static constexpr int kFormationSlots = 6;
    static constexpr int kFormationCount = 1;

    static const std::vector<int>& listDefaultRelicId();

    void init() override {}
    void lateInit() override;

    const PrefKeyBuilder* mPrefKey() const override { return &mKey; }
    void setPrefKey(PrefKeyBuilder builder) override { mKey = std::move(builder); }
    LevelHelper& mLevel() { return mLevelStore; }
    ReservedCard<RelicHelper>& mReserveCard() override { return mReserveCardStore; }
    FormationHelper<RelicHelper, RelicAsset>& mFormation() override { return mFormationStore; }

    static LevelHelper& relicLevels() { return instance().mLevelStore; }
    static ReservedCard<RelicHelper>& relicReservedCards() { return instance().mReserveCardStore; }
    static FormationHelper<RelicHelper, RelicAsset>& relicFormation() { return instance().mFormationStore; }

    static const WeightedRandomizer<Grade>& normalRelicChestGradeTable();
    static const WeightedRandomizer<Grade>& specialRelicChestGradeTable();

    static const RelicAsset* getRelicAsset(int id);
    static std::vector<const RelicAsset*> getListRelicAssetWithFilter(const std::function<bool(const RelicAsset&)>& predicate);
    // 0 when no relic has the grade.
    static int getRandomRelicIdFromGrade(Grade grade);
    static int getRandomRelicId();

    // 4 x level - 3: 1 at level 1; -3 for a relic not owned, as the relic screens show it.
    static int getUpgradeCardCost(const RelicAsset& relicAsset);
    static int getLevelUpgradeGoldPrice(const RelicAsset& relicAsset);
    static int getUpgradeGoldCost(Grade grade, int currentLevel);
    static int getUpgradeGoldCostByLevel(int currentLevel);
    // (value + incrementValue x ((level - 1) div incrementInterval)) x multiplier.
    static float getValueIncrement(const ValueIncrement& valueIncrement, int level, float multiplier);
    // The relic screen's upgrade: only an owned relic below 20 with the cards and the gold; counts the quest
    // step and the achievement, spends the gold, then the cards, then raises the level.
    static bool upgradeLevel(const RelicAsset& relicAsset);

    static constexpr std::string_view kHighlightColour = "#FFD24A";
    static constexpr std::string_view kLineSeparator = "\n";
    // Text key of the exclusive-element pattern (one argument: the element's name); the wrapping pattern
    // takes prefix, line and suffix.
    static constexpr std::string_view kExclusivePatternKey = "relic.exclusive";
    static constexpr std::string_view kWrapPattern = "{0}{1}{2}";
    static std::string_view elementColour(Elemental elemental);
    // One line a buff, each ended by the separator; levelUpgrade is the number of upgrades (level - 1).
    static std::string getStringRelicEffect(const RelicAsset& relicAsset, int levelUpgrade, const TextLookup& text);
    // Empty for a relic without an exclusive element.
    static std::string getStringRelicExclusive(const RelicAsset& relicAsset, const TextLookup& text);

    // Every owned relic's buffs at its level, in design order, keyed entity + stat (+ condition type).
    static BuffHolder buildOutterBuff();

private:
    friend class HelperSingleton<RelicHelper>;
    RelicHelper();

    ReservedCard<RelicHelper> mReserveCardStore;
    LevelHelper mLevelStore;
    FormationHelper<RelicHelper, RelicAsset> mFormationStore;
    PrefKeyBuilder mKey;
};

}  // namespace game
