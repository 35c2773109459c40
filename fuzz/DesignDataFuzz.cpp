// Design data: the first line names a file of assets/data/, the rest is its text. Any text reads into that
// file's records or is refused with a DesignDataError naming the place. What is read lies within the ranges
// of the reader, so the sums the game forms of it stay defined: a team's power and a merged reward (the
// sanitizers of the fuzz build report an overflow).
#include <functional>
#include <map>

#include "engine/resources/DesignData.h"
#include "fuzz/FuzzInput.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/Counts.h"

namespace {

using game::PersistenceAsset;
using Files = PersistenceAsset::Files;
using Read = std::function<void(const engine::DataFile&)>;

void sumPower(const engine::DataFile& file) {
    int total = 0;
    for (const game::HeroAsset& hero : game::readRecords<game::HeroAsset>(file.records())) {
        auto stat = [&](game::StatType type) { return hero.mapBaseStat.contains(type) ? hero.mapBaseStat.at(type).value : 0.0f; };
        total = game::addClamped(total, game::HeroHelper::getHeroPower(hero.profession, stat(game::StatType::Atk), stat(game::StatType::Def),
                                                                       stat(game::StatType::Hp)));
    }
    // Stats are never below 0, so neither is their power, however large.
    if (total < 0) __builtin_trap();
}

void mergeRewards(const engine::DataFile& file) {
    game::PackageItem merged;
    for (const game::ProductPackageAsset& package : game::readRecords<game::ProductPackageAsset>(file.records()))
        for (const game::PackageItem& item : package.listPackage) merged.addAmount(item.amount);
    if (merged.amount < 0) __builtin_trap();
}

template <class T>
Read list() {
    return [](const engine::DataFile& file) { game::readRecords<T>(file.records()); };
}

const std::map<std::string_view, Read>& readers() {
    static const std::map<std::string_view, Read> table = {
        {Files::kHeroes, sumPower},
        {Files::kHeroTalents, list<game::HeroTalentAsset>()},
        {Files::kEnemies, list<game::EnemyAsset>()},
        {Files::kEnemySkills, list<game::EnemySkillAsset>()},
        {Files::kElementalBuffs, [](const engine::DataFile& f) { game::readRecord<game::ElementalBuffAsset>(f.root()); }},
        {Files::kSynergies, list<game::BuffFormationAsset>()},
        {Files::kStages, [](const engine::DataFile& f) {
             for (const auto& record : f.records()) {
                 game::readId(record);
                 game::readRecord<game::StageAsset>(record);
             }
         }},
        {Files::kLevels, list<game::LevelAsset>()},
        {Files::kRewardsInGame, list<game::RewardInGameAsset>()},
        {Files::kBonusCards, list<game::BonusCardAsset>()},
        {Files::kMagicCards, list<game::MagicCardAsset>()},
        {Files::kRelics, list<game::RelicAsset>()},
        {Files::kGems, list<game::GemAsset>()},
        {Files::kWaveBonuses, list<game::WaveBonusAsset>()},
        {Files::kFates, list<game::WaveBonusAsset>()},
        {Files::kSpells, list<game::SpellAsset>()},
        {Files::kSpellTrainings, list<game::SpellTrainingAsset>()},
        {Files::kEquipment, list<game::EquipmentAsset>()},
        {Files::kAchievements, list<game::AchievementAsset>()},
        {Files::kQuests, list<game::QuestAsset>()},
        {Files::kAttendance, list<game::EventAttendanceAsset>()},
        {Files::kTalents, list<game::TalentAsset>()},
        {Files::kResearch, list<game::ResearchAsset>()},
        {Files::kSoulRituals, list<game::SoulRitualAsset>()},
        {Files::kPackages, mergeRewards},
        {Files::kDailyPackages, list<game::PPA_DailyReward>()},
        {Files::kDailyShop, list<game::DailyShopAsset>()},
    };
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto [name, body] = fuzz::firstLine(fuzz::text(data, size));
    auto reader = readers().find(name);
    try {
        const auto file = engine::DataFile::parse(std::string(name), body);
        if (reader != readers().end()) reader->second(file);
        else file.findById(body.substr(0, 4));
    } catch (const engine::DesignDataError&) {
    }
    return 0;
}
