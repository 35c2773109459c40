#include "src/board/player/Player.h"

#include <algorithm>

#include "engine/storage/PlayerPrefs.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/run/GameHelper.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

namespace {
// Part of the saved format.
constexpr const char* kFirstGameKey = "Player_PlayedFirstGame";
constexpr int kRosterSize = 6;
constexpr int kCardSlots = 6;
constexpr int kHeroStarOfferLimit = 3;
constexpr int kCardStarOfferLimit = 5;

void diceOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}

engine::Vector3 flightStart() {
    engine::Transform* local = CanvasLocal::instanceTransform();
    return local ? local->position() : engine::Vector3{};
}

// How many designs of each grade the design data holds.
template <class Asset>
std::map<Grade, int> countByGrade(const std::vector<Asset>& assets) {
    std::map<Grade, int> counts;
    for (const Asset& asset : assets) ++counts[asset.grade];
    return counts;
}

// The offer draw shared by heroes and cards: grades by weight, a design of the grade not drawn yet, a grade
// dropped once it has nothing left; makeOffer returns false for a design that yields no offer.
template <class Asset>
void drawOffers(int amount, const WeightedRandomizer<Grade>& rates, const std::map<Grade, int>& designsPerGrade,
                const std::function<const Asset*(const std::function<bool(const Asset&)>&)>& draw,
                const std::function<bool(const Asset&)>& makeOffer, const std::function<int()>& count) {
    WeightedRandomizer<Grade> grades = rates;
    std::vector<const Asset*> exclusion;
    while (count() < amount && grades.Count() > 0) {
        const Grade grade = grades.getRandomObject();
        const Asset* asset = draw([&](const Asset& a) {
            return a.grade == grade && std::find(exclusion.begin(), exclusion.end(), &a) == exclusion.end();
        });
        if (!asset) {
            grades.Remove(grade);
            continue;
        }
        exclusion.push_back(asset);
        const auto ofGrade = std::count_if(exclusion.begin(), exclusion.end(), [grade](const Asset* a) { return a->grade == grade; });
        auto total = designsPerGrade.find(grade);
        if (total != designsPerGrade.end() && ofGrade == total->second) grades.Remove(grade);
        makeOffer(*asset);
    }
}
}  // namespace

void Player::updateCoin(int amount, bool notify) {
    coin_ = std::max(0, coin_ + amount);
    if (notify) EventManager::TriggerEvent(UpdateUiIngameCoinEvent{});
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

void Player::onRemoveHero(RHero* hero) {
    auto it = std::find_if(listHero.begin(), listHero.end(), [hero](const auto& h) { return h.get() == hero; });
    if (it == listHero.end()) return;
    std::unique_ptr<RHero> removed = std::move(*it);
    listHero.erase(it);
    OnRemoveHero::trigger(removed.get());
}

void Player::updateGem(float amount, bool willAlsoUpdateUi) {
    currencyDiamond_ += amount;
    if (willAlsoUpdateUi) EventManager::TriggerEvent(UpdateUiInGameDiamond{});
}

RHero* Player::heldHero(int heroId) const {
    for (const auto& hero : listHero)
        if (hero->id() == heroId) return hero.get();
    return nullptr;
}

MagicCardBuffEntry* Player::heldCard(const MagicCardAsset* asset) {
    for (MagicCardBuffEntry& entry : listMagicCard)
        if (entry.magicCardAsset == asset) return &entry;
    return nullptr;
}

void Player::checkToAddToListHero(std::unique_ptr<RHero> hero, bool checkRunVfx, bool instantlyFairwell) {
    if (!hero || !hero->heroAsset) return;
    const bool full = !heldHero(hero->id()) && static_cast<int>(listHero.size()) >= kRosterSize;
    if (full) {
        // Shared so that the queued step, a copyable action, can hand the hero on once.
        auto pending = std::make_shared<std::unique_ptr<RHero>>(std::move(hero));
        auto open = [pending](ActionRunner::OnComplete done) {
            CanvasGlobal* canvas = CanvasGlobal::instance();
            Popup* popup = canvas && *pending ? canvas->showPopupFairwellHero(std::move(*pending), diceOn) : nullptr;
            if (popup) popup->setOnClosedListener(std::move(done));
            else if (done) done();
        };
        MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
        if (instantlyFairwell || !queue) open({});
        else queue->addRunnerToQueue(std::make_shared<ActionRunner>(open));
        return;
    }
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    if (!checkRunVfx || !vfx) {
        onPurchasedHero(std::move(hero));
        return;
    }
    const int heroId = hero->id();
    auto flying = std::make_shared<std::unique_ptr<RHero>>(std::move(hero));
    engine::Ref<Player> self(this);
    vfx->showReward(VfxRewardType::HeroCard, heroId, flightStart(), flightStart(), [self, flying] {
        if (Player* player = self.get(); player && *flying) player->onPurchasedHero(std::move(*flying));
    });
}

void Player::onPurchasedHero(std::unique_ptr<RHero> newHero) {
    if (!newHero || !newHero->heroAsset) return;
    if (RHero* held = heldHero(newHero->id())) {
        held->setData(this, held->heroAsset, newHero->star);
        OnPurchaseHeroEvent::trigger(newHero.get());
        return;
    }
    if (newHero->heroAsset->grade > highestGradeHero_) highestGradeHero_ = newHero->heroAsset->grade;
    newHero->player = this;
    listHero.push_back(std::move(newHero));
    OnPurchaseHeroEvent::trigger(listHero.back().get());
}

const HeroAsset* Player::getRandomHeroAssetWithFilter(const std::function<bool(const HeroAsset&)>& predicate) const {
    std::vector<const HeroAsset*> owned = HeroHelper::getListHeroAssetOwned();
    return ListUtils::getRandomItemWithFilter(owned, [&](const HeroAsset* a) { return !predicate || predicate(*a); });
}

std::vector<std::unique_ptr<RHero>> Player::getListHeroStatusAvailable(int amount,
                                                                      const WeightedRandomizer<Grade>* summonRate) {
    std::vector<std::unique_ptr<RHero>> offers;
    drawOffers<HeroAsset>(
        amount, summonRate ? *summonRate : GameHelper::getGenericSummonRate(highestGradeHero_),
        countByGrade(PersistenceAsset::instance().listHero),
        [this](const auto& predicate) { return getRandomHeroAssetWithFilter(predicate); },
        [&](const HeroAsset& asset) {
            RHero* held = heldHero(asset.id);
            if (held && held->star >= kHeroStarOfferLimit) return false;
            auto offer = std::make_unique<RHero>(nullptr, 0);
            offer->setData(this, &asset, held ? held->star + 1 : 1);
            offers.push_back(std::move(offer));
            return true;
        },
        [&] { return static_cast<int>(offers.size()); });
    return offers;
}

void Player::checkToAddMagicCard(MagicCardBuffEntry cardStarHolder, bool checkRunVfx) {
    if (!cardStarHolder.magicCardAsset) return;
    const bool full = !heldCard(cardStarHolder.magicCardAsset) && static_cast<int>(listMagicCard.size()) >= kCardSlots;
    if (full) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFairwellMagicCard(cardStarHolder);
        return;
    }
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    if (!checkRunVfx || !vfx) {
        addMagicCard(cardStarHolder);
        return;
    }
    engine::Ref<Player> self(this);
    vfx->showReward(VfxRewardType::MagicCard, cardStarHolder.magicCardAsset->id, flightStart(), flightStart(),
                    [self, cardStarHolder] {
                        if (Player* player = self.get()) player->addMagicCard(cardStarHolder);
                    });
}

void Player::addMagicCard(MagicCardBuffEntry cardStarHolder) {
    if (!cardStarHolder.magicCardAsset) return;
    if (MagicCardBuffEntry* held = heldCard(cardStarHolder.magicCardAsset)) held->starCount = cardStarHolder.starCount;
    else listMagicCard.push_back(cardStarHolder);
    OnPurchaseMagicCardEvent::trigger(cardStarHolder);
    updateCardBuff(MagicCardHelper::buildBuff(listMagicCard));
}

void Player::removeMagicCard(MagicCardBuffEntry cardStarHolder) {
    auto it = std::find_if(listMagicCard.begin(), listMagicCard.end(), [&](const MagicCardBuffEntry& e) {
        return e.magicCardAsset == cardStarHolder.magicCardAsset;
    });
    if (it == listMagicCard.end()) return;
    listMagicCard.erase(it);
    updateCardBuff(MagicCardHelper::buildBuff(listMagicCard));
    OnRemoveMagicCard::trigger(cardStarHolder);
}

const MagicCardAsset* Player::getRandomMagicCardAssetWithFilter(
    const std::function<bool(const MagicCardAsset&)>& predicate) const {
    std::vector<const MagicCardAsset*> all;
    for (const MagicCardAsset& asset : PersistenceAsset::instance().listMagicCard) all.push_back(&asset);
    return ListUtils::getRandomItemWithFilter(all, [&](const MagicCardAsset* a) { return !predicate || predicate(*a); });
}

std::vector<MagicCardBuffEntry> Player::getListMagicCardAvailable(int amount, const WeightedRandomizer<Grade>* summonRate) {
    std::vector<MagicCardBuffEntry> offers;
    drawOffers<MagicCardAsset>(
        amount, summonRate ? *summonRate : MagicCardHelper::spawningRateMagicCard(),
        countByGrade(PersistenceAsset::instance().listMagicCard),
        [this](const auto& predicate) { return getRandomMagicCardAssetWithFilter(predicate); },
        [&](const MagicCardAsset& asset) {
            const MagicCardBuffEntry* held = heldCard(&asset);
            if (held && held->starCount >= kCardStarOfferLimit) return false;
            offers.emplace_back(&asset, held ? held->starCount + 1 : 1);
            return true;
        },
        [&] { return static_cast<int>(offers.size()); });
    return offers;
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
