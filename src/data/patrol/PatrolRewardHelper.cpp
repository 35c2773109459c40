#include "src/data/patrol/PatrolRewardHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "src/data/design/AssetReader.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/PrefsArrayStore.h"
#include "src/data/keys/SaveKeys.h"
#include "src/data/stages/StageHelper.h"
#include "src/data/timed/DateTimeHelper.h"
#include "src/data/timed/TimedRewardLimits.h"
#include "src/data/format/JsonInt.h"

namespace game {
namespace {
using engine::PlayerPrefs;
using Json = nlohmann::json;

Json itemJson(const PackageItem& item) {
    return Json{{"rewardType", enumName(item.rewardType)}, {"randomAmount", item.randomAmount}, {"amount", item.amount},
                {"rangedAmount", {{"min", item.rangedAmount.min}, {"max", item.rangedAmount.max}}}, {"itemId", item.itemId}};
}

RewardType rewardTypeOf(const Json& value) {
    auto type = enumFromName<RewardType>(value.get<std::string>());
    if (!type) throw std::invalid_argument("unknown reward type " + value.get<std::string>());
    return *type;
}

int intOf(const Json& value) { return jsonInt(value); }

PackageItem itemFrom(const Json& json) {
    PackageItem item(rewardTypeOf(json.at("rewardType")), intOf(json.at("amount")), json.contains("itemId") ? intOf(json.at("itemId")) : 0);
    item.randomAmount = json.value("randomAmount", false);
    if (json.contains("rangedAmount")) item.rangedAmount = {intOf(json.at("rangedAmount").at("min")), intOf(json.at("rangedAmount").at("max"))};
    return item;
}

std::optional<engine::DateTime> storedTime(std::string_view key) {
    const std::string text = PlayerPrefs::getString(std::string(key), "");
    if (text.empty()) return std::nullopt;
    return DateTimeHelper::parse(text);
}

std::int64_t secondsLeft(std::string_view key, std::int64_t interval) {
    if (PlayerPrefs::getString(std::string(key), "").empty()) {
        DateTimeHelper::saveDateTimeNow(std::string(key));
        return interval;
    }
    const auto since = storedTime(key);
    if (!since) return 0;
    return static_cast<std::int64_t>((since->addSeconds(static_cast<double>(interval)) - engine::Clock::now()).totalSeconds());
}

int drawItemId(RewardType type) {
    if (type == RewardType::HeroFragment) return HeroHelper::getRandomHeroIdFromGrade(HeroHelper::patrolGradeTable().getRandomObject());
    // A stone kind names the profession that gets it; None is a stock no hero uses.
    return engine::Random::range(static_cast<int>(Profession::Vanguard), static_cast<int>(Profession::Striker) + 1);
}

void addTo(std::vector<PackageItem>& items, RewardType type, int itemId, int amount) {
    auto it = std::find_if(items.begin(), items.end(), [itemId](const PackageItem& i) { return i.itemId == itemId; });
    if (it == items.end())
        items.emplace_back(type, amount, itemId);
    else
        it->addAmount(amount);
}
}  // namespace

PatrolRewardData PatrolRewardData::defaultRecord() {
    PatrolRewardData data;
    for (RewardType type : {RewardType::Gold, RewardType::Diamond, RewardType::UserXp, RewardType::HeroFragment, RewardType::EquipmentEnhancementStone,
                            RewardType::EquipmentAdvancementStone})
        data.listPatrolRewardInfo.push_back({type, 0, {}});
    return data;
}

std::string PatrolRewardData::toJson() const {
    Json list = Json::array();
    for (const PatrolRewardInfo& info : listPatrolRewardInfo) {
        Json items = Json::array();
        for (const PackageItem& item : info.listPackageReward) items.push_back(itemJson(item));
        list.push_back({{"rewardType", enumName(info.rewardType)}, {"milestone", info.milestone}, {"listPackageReward", items}});
    }
    return Json{{"listPatrolRewardInfo", list}}.dump();
}

std::optional<PatrolRewardData> PatrolRewardData::fromJson(const std::string& text) {
    if (text.size() > kMaxTextBytes) return std::nullopt;
    try {
        PatrolRewardData data;
        const Json json = Json::parse(text);
        for (const Json& info : json.at("listPatrolRewardInfo")) {
            PatrolRewardInfo entry{rewardTypeOf(info.at("rewardType")), intOf(info.at("milestone")), {}};
            for (const Json& item : info.at("listPackageReward")) entry.listPackageReward.push_back(itemFrom(item));
            data.listPatrolRewardInfo.push_back(std::move(entry));
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

PatrolRate PatrolRewardHelper::rateOf(RewardType type) {
    switch (type) {
        case RewardType::Gold: return {65, 6};
        case RewardType::Diamond: return {150, 2};
        case RewardType::UserXp: return {290, 1};
        case RewardType::HeroFragment: return {10800, 2};
        case RewardType::EquipmentEnhancementStone: return {7200, 2};
        case RewardType::EquipmentAdvancementStone: return {21600, 1};
        default: return {1, 0};
    }
}

std::string PatrolRewardHelper::getLastClaimFreeRewardTimestamp() { return PlayerPrefs::getString(std::string(SaveKeys::kPatrolLastFreeClaim), ""); }
std::string PatrolRewardHelper::getLastClaimAdRewardTimestamp() { return PlayerPrefs::getString(std::string(SaveKeys::kPatrolLastAdClaim), ""); }
void PatrolRewardHelper::setLastClaimFreeRewardTimestamp() { DateTimeHelper::saveDateTimeNow(std::string(SaveKeys::kPatrolLastFreeClaim)); }
void PatrolRewardHelper::setLastClaimAdRewardTimestamp() { DateTimeHelper::saveDateTimeNow(std::string(SaveKeys::kPatrolLastAdClaim)); }

std::int64_t PatrolRewardHelper::getSecondsCollectedReward() {
    const auto since = storedTime(SaveKeys::kPatrolLastFreeClaim);
    return since ? static_cast<std::int64_t>((engine::Clock::now() - *since).totalSeconds()) : 0;
}

std::int64_t PatrolRewardHelper::getSecondsLeftClaimFreeRewardInterval() { return secondsLeft(SaveKeys::kPatrolLastFreeClaim, kFreeClaimIntervalSeconds); }
std::int64_t PatrolRewardHelper::getSecondsLeftClaimAdRewardInterval() { return secondsLeft(SaveKeys::kPatrolLastAdClaim, kAdClaimIntervalSeconds); }

std::string PatrolRewardHelper::getPatrolRewardOverTimeData() { return PlayerPrefs::getString(std::string(SaveKeys::kPatrolRecord), ""); }

void PatrolRewardHelper::savePatrolRewardOverTimeData(const std::string& stringData) {
    if (stringData.empty())
        PlayerPrefs::deleteKey(std::string(SaveKeys::kPatrolRecord));
    else
        PlayerPrefs::setString(std::string(SaveKeys::kPatrolRecord), stringData);
    PrefsArrayStore::Save();
}

std::string PatrolRewardHelper::getPatrolRewardBonusAdData() { return PlayerPrefs::getString(std::string(SaveKeys::kPatrolBonusAd), ""); }

void PatrolRewardHelper::savePatrolRewardBonusAdData(const std::string& data) {
    PlayerPrefs::setString(std::string(SaveKeys::kPatrolBonusAd), data);
    PrefsArrayStore::Save();
}

PatrolRewardData PatrolRewardHelper::loadRecord() {
    const std::string text = getPatrolRewardOverTimeData();
    if (text.empty()) return PatrolRewardData::defaultRecord();
    if (auto data = PatrolRewardData::fromJson(text)) return *data;
    if (text.size() > PatrolRewardData::kMaxTextBytes)
        engine::Debug::logError("PatrolRewardHelper: the stored patrol record holds " + std::to_string(text.size()) + " bytes, more than the " +
                                std::to_string(PatrolRewardData::kMaxTextBytes) + " allowed; a fresh collection starts");
    else
        engine::Debug::logError("PatrolRewardHelper: the stored patrol record cannot be read; a fresh collection starts");
    return PatrolRewardData::defaultRecord();
}

std::vector<PackageItem> PatrolRewardHelper::buildListPackageRewardOverTimes(std::optional<double> overrideSecondsCollected) {
    const double collected = overrideSecondsCollected ? *overrideSecondsCollected : static_cast<double>(getSecondsCollectedReward());
    const float seconds = static_cast<float>(std::min(collected, static_cast<double>(maxCollectedRewardSeconds)));
    PatrolRewardData data = loadRecord();
    std::vector<PackageItem> result;
    for (PatrolRewardInfo& entry : data.listPatrolRewardInfo) {
        const PatrolRate rate = rateOf(entry.rewardType);
        const int units = std::max(0, static_cast<int>(seconds / rate.secondsPerUnit));
        const int fresh = units - entry.milestone;
        if (fresh > 0 && rate.amountPerUnit > 0) {
            if (entry.rewardType == RewardType::HeroFragment || entry.rewardType == RewardType::EquipmentEnhancementStone) {
                for (int i = 0; i < fresh; ++i) addTo(entry.listPackageReward, entry.rewardType, drawItemId(entry.rewardType), rate.amountPerUnit);
            } else {
                addTo(entry.listPackageReward, entry.rewardType, 0, fresh * rate.amountPerUnit);
            }
        }
        entry.milestone = units;
        result.insert(result.end(), entry.listPackageReward.begin(), entry.listPackageReward.end());
    }
    savePatrolRewardOverTimeData(data.toJson());
    return result;
}

std::vector<PackageItem> PatrolRewardHelper::claimFree() {
    std::vector<PackageItem> rewards = buildListPackageRewardOverTimes();
    setLastClaimFreeRewardTimestamp();
    savePatrolRewardOverTimeData("");
    return rewards;
}

std::vector<PackageItem> PatrolRewardHelper::claimAd() {
    TimedRewardLimits::countToNextReward(TimedRewardId::PatrolRewardAds, 1);
    std::vector<PackageItem> rewards = buildListPackageRewardOverTimes(static_cast<double>(maxCollectedRewardSeconds));
    setLastClaimFreeRewardTimestamp();
    savePatrolRewardOverTimeData("");
    return rewards;
}

std::pair<int, int> CumulativeRewardHelper::getRewardPerHour() {
    const float f = 1.0f + static_cast<float>(StageHelper::reachedIndex()) * 0.15f;
    return {static_cast<int>(f * 310.0f), static_cast<int>(f * 540.0f)};
}

std::pair<int, int> CumulativeRewardHelper::getOneTimeQuickReward() {
    const auto [a, b] = getRewardPerHour();
    return {a * 5, b * 5};
}

std::pair<int, int> CumulativeRewardHelper::getCurrentReward() {
    const auto [a, b] = getRewardPerHour();
    const float share = 0.25f * static_cast<float>(TimedRewardLimits::getRewardSnapshot(TimedRewardId::CumulativeReward, false).availableCount);
    return {static_cast<int>(static_cast<float>(a) * share), static_cast<int>(static_cast<float>(b) * share)};
}

}  // namespace game
