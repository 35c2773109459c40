#include "src/board/player/Player.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/data/design/CardAssets.h"

namespace game {

namespace {
// Part of the saved format.
constexpr const char* kFirstGameKey = "Player_PlayedFirstGame";
constexpr std::size_t kRosterSize = 6;
constexpr int kHeroStarLimit = 3;
}  // namespace

void Player::updateCoin(int amount, bool notify) {
    coin_ = std::max(0, coin_ + amount);
    if (notify) EventManager::TriggerEvent(UpdateUiIngameCoinEvent{});
}

void Player::updateGem(float amount, bool willAlsoUpdateUi) {
    currencyDiamond_ += amount;
    currencyDiamondInt_ = static_cast<int>(currencyDiamond_);
    if (willAlsoUpdateUi) EventManager::TriggerEvent(UpdateUiInGameDiamond{});
}

const MagicCardBuffEntry* Player::getMagicCard(MagicCardId id) const {
    for (const MagicCardBuffEntry& entry : listMagicCard)
        if (entry.magicCardAsset && entry.magicCardAsset->cardId == id) return &entry;
    return nullptr;
}

float Player::getMagicCardFirstValue(MagicCardId id) const {
    const MagicCardBuffEntry* entry = getMagicCard(id);
    if (!entry || entry->magicCardAsset->valueIncrement.listValue.empty()) return 0;
    return entry->magicCardAsset->valueIncrement.listValue[0].getValue(entry->starCount);
}

RHero* Player::addHero(const HeroAsset* heroAsset, int star) {
    listHero.push_back(std::make_unique<RHero>(heroAsset, this, star));
    return listHero.back().get();
}

std::vector<std::unique_ptr<RHero>> Player::getListHeroStatusAvailable(int amount,
                                                                      const WeightedRandomizer<Grade>* summonRate) {
    WeightedRandomizer<Grade> grades = summonRate ? *summonRate : GameHelper::getGenericSummonRate(highestGradeHero_);
    const std::vector<const HeroAsset*> owned = HeroHelper::getListHeroAssetOwned();
    const GcQuorl* run = GcQuorl::instance();
    std::vector<const HeroAsset*> exclusion;
    std::vector<std::unique_ptr<RHero>> offers;
    while (static_cast<int>(offers.size()) < amount && grades.Count() > 0) {
        const Grade grade = grades.getRandomObject();
        std::vector<const HeroAsset*> candidates = ListUtils::filter(owned, [&](const HeroAsset* asset) {
            return asset->grade == grade && std::find(exclusion.begin(), exclusion.end(), asset) == exclusion.end();
        });
        if (candidates.empty()) {
            grades.Remove(grade);
            continue;
        }
        const HeroAsset* asset = ListUtils::sampleOne(candidates);
        exclusion.push_back(asset);
        if (run) {
            auto designed = run->mapHeroCountWithGrade().find(grade);
            const int excluded = static_cast<int>(
                std::count_if(exclusion.begin(), exclusion.end(), [grade](const HeroAsset* a) { return a->grade == grade; }));
            if (designed != run->mapHeroCountWithGrade().end() && excluded == designed->second) grades.Remove(grade);
        }
        auto held = std::find_if(listHero.begin(), listHero.end(), [asset](const auto& h) { return h->id() == asset->id; });
        if (held != listHero.end() && (*held)->star >= kHeroStarLimit) continue;
        offers.push_back(std::make_unique<RHero>(asset, this, held != listHero.end() ? (*held)->star + 1 : 1));
    }
    return offers;
}

RHero* Player::onPurchasedHero(std::unique_ptr<RHero> newHero) {
    if (!newHero || !newHero->heroAsset) return nullptr;
    RHero* raised = newHero.get();
    auto held = std::find_if(listHero.begin(), listHero.end(), [&](const auto& h) { return h->id() == newHero->id(); });
    RHero* result = nullptr;
    if (held != listHero.end()) {
        result = held->get();
        if (result->star < kHeroStarLimit) result->star = newHero->star;
        result->maxHp = RHero(result->heroAsset, result->star).maxHp;
        result->hp = result->maxHp;
        if (result->battleStat()) result->updateStat();
        // The incoming object stays alive until the event has been heard.
        OnPurchaseHeroEvent::trigger(raised);
        return result;
    }
    if (static_cast<int>(newHero->heroAsset->grade) > static_cast<int>(highestGradeHero_))
        highestGradeHero_ = newHero->heroAsset->grade;
    newHero->player = this;
    listHero.push_back(std::move(newHero));
    result = listHero.back().get();
    OnPurchaseHeroEvent::trigger(result);
    return result;
}

void Player::checkToAddToListHero(std::unique_ptr<RHero> hero, bool, bool) {
    if (!hero || !hero->heroAsset) return;
    const bool held =
        std::any_of(listHero.begin(), listHero.end(), [&](const auto& h) { return h->id() == hero->id(); });
    if (!held && listHero.size() >= kRosterSize) {
        // The party-full farewell is a window of its own; until it exists the newcomer cannot be seated.
        engine::Debug::logError("Player: the party is full and no farewell window can take hero " +
                                std::to_string(hero->id()));
        return;
    }
    onPurchasedHero(std::move(hero));
}

void Player::onRemoveHero(RHero* hero) {
    auto it = std::find_if(listHero.begin(), listHero.end(), [hero](const auto& h) { return h.get() == hero; });
    if (it == listHero.end()) return;
    std::unique_ptr<RHero> removed = std::move(*it);
    listHero.erase(it);
    OnRemoveHero::trigger(removed.get());
}

bool Player::checkIsFirstGame() const { return engine::PlayerPrefs::getInt(kFirstGameKey, 0) != 0; }

void Player::playedFirstGame() {
    engine::PlayerPrefs::setInt(kFirstGameKey, 1);
    engine::PlayerPrefs::save();
}

BuffValue Player::sum(const std::string& key) const {
    return mPlayerBuff.getBuffValue(key) + mMagicCardBuff.getBuffValue(key);
}

BuffValue Player::getBuffValue(EntityType entity, StatType stat) const { return sum(buffKey(entity, stat)); }

BuffValue Player::getHeroBuff(StatType stat, Elemental elemental, Profession profession) const {
    return sum(buffKey(EntityType::Hero, stat)) + sum(buffKey(EntityType::Hero, stat, elemental)) +
           sum(buffKey(EntityType::Hero, stat, profession));
}

}  // namespace game
