/*
 * Keeps small progression values in the preferences and answers the table lookups that go with
 * them. Counters pass through readInt and storeInt, so a missing key reads as 0 and each write is
 * followed by a save; flags pass through PrefsArrayStore. Nothing is cached in these classes, so a
 * getter sees what the last setter stored. Talent buffs flow from the saved flags through the
 * design rows into a BuffHolder owned by the caller.
 */
#include "src/data/tables/SmallTables.h"

#include "engine/resources/TextTable.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/keys/Counts.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
namespace {
using engine::PlayerPrefs;

void storeInt(std::string_view key, int value) {
    PlayerPrefs::setInt(std::string(key), value);
    PrefsArrayStore::Save();
}
int readInt(std::string_view key) { return PlayerPrefs::getInt(std::string(key), 0); }

void addBuffTo(BuffHolder& holder, const BuffFormation& buff) { holder.update(buff.target, buff.buffValue.value, buff.buffValue.isPercentage); }
}  // namespace

bool SummonHelper::isSkipNewHeroAnimation() { return PrefsArrayStore::GetBool(std::string(SaveKeys::kSummonSkipAnimation)); }

void SummonHelper::setSkipNewHeroAnimation() {
    PrefsArrayStore::SetBool(std::string(SaveKeys::kSummonSkipAnimation), !isSkipNewHeroAnimation());
    PrefsArrayStore::Save();
}

int SummonHelper::getNumberOfSummonHero() { return readInt(SaveKeys::kSummonCount); }
void SummonHelper::increasingNumberOfSummonHero(int amount) { storeInt(SaveKeys::kSummonCount, addClamped(getNumberOfSummonHero(), amount)); }

int SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero() {
    // A count never goes below 0 through the game; a negative one still yields 1 to 25.
    const int mod = ((getNumberOfSummonHero() % kPity) + kPity) % kPity;
    // The C++ remainder keeps the sign of the dividend, hence the second kPity. With 24 stored,
    // mod is 24 and 1 summon is left; with -1 stored, -1 becomes 24 and also leaves 1.
    return kPity - mod;
}

int SummonHelper::getValueTicket() { return readInt(SaveKeys::kSummonTickets); }
void SummonHelper::updateTicket(int amount) { storeInt(SaveKeys::kSummonTickets, addClamped(getValueTicket(), amount)); }

bool TalentHelper::isTalentUnlocked(int talentId) { return PrefsArrayStore::GetBool(SaveKeys::talentUnlocked(talentId)); }

void TalentHelper::setTalentUnlocked(int talentId) {
    PrefsArrayStore::SetBool(SaveKeys::talentUnlocked(talentId), true);
    PrefsArrayStore::Save();
}

// The holder is not cleared first, so the buffs join whatever the caller already put in it;
// buildTalentBuff starts from a new one.
void TalentHelper::getTalentBuff(BuffHolder& outterBuff) {
    for (const TalentAsset& row : PersistenceAsset::instance().listTalent) {
        // hasRight is tested first, so a row without a right-hand talent never has that id looked
        // up.
        if (row.hasRight && isTalentUnlocked(row.talentRight.id)) addBuffTo(outterBuff, row.talentRight.buff);
        for (const TalentSingleAsset& talent : row.listTalentSingle)
            if (isTalentUnlocked(talent.id)) addBuffTo(outterBuff, talent.buff);
    }
}

BuffHolder TalentHelper::buildTalentBuff() {
    BuffHolder holder;
    getTalentBuff(holder);
    return holder;
}

std::string TalentHelper::getTalentString(TalentBuffType type) {
    // The limits are the first and last enum values: a type added after DoorRepairCD gets an empty
    // text until the upper one is moved.
    if (type <= TalentBuffType::None || type > TalentBuffType::DoorRepairCD) return "";
    return "talent.type." + enumName(type);
}

std::string TalentHelper::getIconTalent(const std::vector<TalentDisplay>& mapTalentIcon, const BuffTarget& target) {
    for (const TalentDisplay& display : mapTalentIcon)
        if (display.buffTarget.entity == target.entity && display.buffTarget.stat == target.stat) return display.icon;
    return "";
}

const std::array<GoldSpinReward, 8>& GoldSpinRewardTable::slices() {
    using R = RewardTypeInGame;
    // Hero takes slices 0, 4 and 6, MagicCard 1, 5 and 7, and Gold and Diamond one each.
    // Reordering the entries moves the rewards on the wheel.
    static const std::array<GoldSpinReward, 8> table{{{1, R::Hero}, {1, R::MagicCard}, {500, R::Gold}, {100, R::Diamond},
                                                      {1, R::Hero}, {1, R::MagicCard}, {1, R::Hero}, {1, R::MagicCard}}};
    return table;
}

// The rate drops by 0.2 a grade, from 0.9 for Green to 0.3 for Red; a grade without a case keeps
// the full 1.0.
float WaveBonusHelper::getWaveBonusRateByGrade(ColorGrade grade) {
    switch (grade) {
        case ColorGrade::Green: return 0.9f;
        case ColorGrade::Blue: return 0.7f;
        case ColorGrade::Purple: return 0.5f;
        case ColorGrade::Red: return 0.3f;
        default: return 1.0f;
    }
}

std::string WaveBonusHelper::getStringWaveBonusEffect(const WaveBonusAsset& asset) {
    // Ordinary bonuses hold a fraction, so a value1 of 0.25 is shown as 25, while the special one
    // with 3 is shown as 3.
    const float shown = asset.id == kSpecialBonusId ? asset.value1 : asset.value1 * 100.0f;
    return CommonUtils::FormatString(engine::Texts::get(asset.description), {FormatArg(display::NumberFormat::formatNumber(shown))});
}

int HighScoreHelper::getBestCrossedRoundParty1() { return readInt(SaveKeys::kBestCrossedRoundParty1); }

void HighScoreHelper::checkToSetBestCrossedRoundParty1(int round) {
    // With nothing stored the best is 0, so a first round of 1 is saved and a round of 0 is not.
    if (round > getBestCrossedRoundParty1()) storeInt(SaveKeys::kBestCrossedRoundParty1, round);
}

int HighScoreHelper::getWinningStreakPvp() { return readInt(SaveKeys::kWinningStreakPvp); }

int HighScoreHelper::increaseWinningStreakPvp() {
    const int streak = addClamped(getWinningStreakPvp(), 1);
    storeInt(SaveKeys::kWinningStreakPvp, streak);
    return streak;
}

void HighScoreHelper::resetWinningStreakPvp() {
    // A deleted key reads as 0, so the next increaseWinningStreakPvp returns 1.
    PlayerPrefs::deleteKey(std::string(SaveKeys::kWinningStreakPvp));
    PrefsArrayStore::Save();
}

}  // namespace game
