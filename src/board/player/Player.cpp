/*
 * Keeps what a player holds during a run (currencies, heroes, magic cards) and turns it into the
 * buffs that hero stats are built from. Heroes and cards come in through a check for a free place,
 * are stored or raise the star of the one already held, and are announced by an event. A roster
 * change recounts elements and professions and rebuilds the synergy map; a card change rebuilds
 * the card sums. getHeroBuff then adds these up with the outer and inner buffs. Offers are drawn
 * by grade weight and take their star from what is held.
 */
#include "src/board/player/Player.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/buffs/OuterBuff.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

namespace {
// Part of the saved format.
constexpr const char* kFirstGameKey = "Player_PlayedFirstGame";
}  // namespace

// The main player wins over the one asked for whenever it exists, so a purchase made through
// another Player still lands on the run's roster. The result is null when there is no main player
// and null was passed.
Player* Player::runPlayer(Player* asked) {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    return asked;
}

// Without a local canvas the flight starts at the default vector.
engine::Vector3 Player::flightStart() {
    engine::Transform* canvas = CanvasLocal::instanceTransform();
    return canvas ? canvas->position() : engine::Vector3{};
}

Player::Player() = default;
Player::~Player() = default;

void Player::awake() { refreshOutterBuff(); }

// --- currencies ---

void Player::updateCoin(float amount, bool willAlsoUpdateUi) {
    const float change = (coinGainBonus + 1) * amount;
    if (change < 0) spentSinceLastGrant_ = true;
    currencyCoin_ += change;
    // The float keeps the fraction and the int is cut from it, so small gains are not lost: with
    // no bonus, two gains of 0.6 show 0 and then 1. Adding to the int directly would leave it at
    // 0.
    currencyCoinInt_ = static_cast<int>(currencyCoin_);
    if (willAlsoUpdateUi) EventManager::TriggerEvent(UpdateUiIngameCoinEvent{});
}

void Player::updateGem(float amount, bool willAlsoUpdateUi) {
    // Gems and coins share this flag, so spending either one marks it.
    if (amount < 0) spentSinceLastGrant_ = true;
    currencyDiamond_ += amount;
    currencyDiamondInt_ = static_cast<int>(currencyDiamond_);
    if (willAlsoUpdateUi) EventManager::TriggerEvent(UpdateUiInGameDiamond{});
}

void Player::updateFateCard(int amount) {
    // The count stops at zero: 2 cards and an amount of -5 leave 0, with no sign to the caller
    // that too few were held.
    currencyFateCard_ = std::max(0, currencyFateCard_ + amount);
    EventManager::TriggerEvent(OnIngameFateCardUpdatedEvent{});
}

// Reading the flag also clears it, so a second call returns false until something is spent again.
// Two callers would take the answer from each other.
bool Player::takeSpentSinceLastGrant() { return std::exchange(spentSinceLastGrant_, false); }

// --- roster ---

std::shared_ptr<RHero> Player::heldHero(int heroId) const {
    // The id is the identity of a hero in the roster: onPurchasedHero raises the star of a held id
    // instead of adding a second entry, so the first match is enough.
    for (const auto& hero : listHero_)
        if (hero->id() == heroId) return hero;
    return nullptr;
}

// The pointer does not keep the hero alive; use heldHero where the hero may leave the roster
// during the work.
RHero* Player::getHero(int heroId) const { return heldHero(heroId).get(); }

// Pass 1 for a hero that joins and -1 for one that leaves. Both counts must be changed before the
// rebuild, or the synergies would be worked out from a half-updated roster.
void Player::countHero(const HeroAsset& asset, int amount) {
    updateMapHeroCountElemental(asset.elemental, amount);
    updateMapHeroCountProfession(asset.profession, amount);
    buildMapBuffValueCombine();
}

void Player::checkToAddToListHero(std::shared_ptr<RHero> hero, bool checkRunVfx, bool instantlyFairwell) {
    if (!hero || !hero->heroAsset) return;
    // A held id is let through even with a full roster, because it changes a star and takes no new
    // place.
    const bool full = !heldHero(hero->id()) && static_cast<int>(listHero_.size()) >= kMaxHero;
    if (full) {
        openFarewellHero(std::move(hero), instantlyFairwell);
        return;
    }
    if (!checkRunVfx) {
        runPlayer(this)->onPurchasedHero(std::move(hero));
        return;
    }
    // Nothing is added on this path here; the hero is handed over to the flight.
    flyHeroIn(std::move(hero));
}

// Returns false only when nothing changed: no hero, no asset, or no place for a new id. Callers
// such as addHero rely on this to know whether the roster holds the hero.
bool Player::onPurchasedHero(std::shared_ptr<RHero> newHero) {
    if (!newHero || !newHero->heroAsset) return false;
    if (std::shared_ptr<RHero> held = heldHero(newHero->id())) {
        // The star is set, not added, so the new hero must already carry the target star, as the
        // offers do: a held star 2 is offered as star 3. The held object stays in the list, and
        // pointers to it remain good.
        held->setData(this, held->heroAsset, newHero->star);
    } else {
        if (static_cast<int>(listHero_.size()) >= kMaxHero) {
            engine::Debug::logError("Player: the roster holds six heroes; hero " + std::to_string(newHero->id()) +
                                    " is not added");
            return false;
        }
        // Removing a hero does not lower this grade again. It selects the default summon rate in
        // getListHeroStatusAvailable.
        if (newHero->heroAsset->grade > highestGradeHero_) highestGradeHero_ = newHero->heroAsset->grade;
        // The counts and synergies are brought up to date before setData, so anything it reads
        // from this player already includes the new hero's element and profession.
        updateMapHeroCountElemental(newHero->heroAsset->elemental, 1);
        updateMapHeroCountProfession(newHero->heroAsset->profession, 1);
        buildMapBuffValueCombine();
        if (newHero->player != this) newHero->setData(this, newHero->heroAsset, newHero->star);
        listHero_.push_back(newHero);
    }
    // After an upgrade this is the object passed in, not the one in the list, so a listener that
    // needs the held hero has to look it up by id.
    OnPurchaseHeroEvent::trigger(newHero.get());
    return true;
}

void Player::onRemoveHero(const RHero* hero) {
    if (!hero) return;
    // The match is by id, so any hero object with the same id removes the held one.
    auto it = std::find_if(listHero_.begin(), listHero_.end(), [id = hero->id()](const auto& h) { return h->id() == id; });
    if (it == listHero_.end()) return;
    // Kept alive until the listeners have seen it.
    std::shared_ptr<RHero> held = *it;
    listHero_.erase(it);
    // Listeners run between the erase and the recount: the list no longer has the hero, while the
    // counts and synergies still include it.
    OnRemoveHero::trigger(held.get());
    countHero(*held->heroAsset, -1);
}

void Player::updateListHero(const std::vector<RHero*>& newListHero) {
    // Runs from the back by index because onRemoveHero erases from this same list; an erase at i
    // leaves the lower indexes as they were.
    for (std::size_t i = listHero_.size(); i-- > 0;) {
        std::shared_ptr<RHero> hero = listHero_[i];
        if (std::find(newListHero.begin(), newListHero.end(), hero.get()) != newListHero.end())
            OnHeroUpdateHpEvent::trigger(hero.get());
        else
            onRemoveHero(hero.get());
    }
    // The list is rebuilt in the order given: with A, B and C held and C, A passed in, B is
    // removed and the roster becomes C, A. Pointers that are not held are ignored, so this cannot
    // add a hero.
    HeroList survivors;
    for (RHero* hero : newListHero)
        for (const auto& held : listHero_)
            if (held.get() == hero) survivors.push_back(held);
    listHero_ = std::move(survivors);
}

void Player::clearListHero() {
    // Works on a copy, since onRemoveHero erases from listHero_ while the loop runs. Going through
    // it for each hero also takes the counts and synergies back down, which clearing the list
    // alone would not do.
    const HeroList heroes = listHero_;
    for (const auto& hero : heroes) onRemoveHero(hero.get());
    listHero_.clear();
}

RHero* Player::addHero(const HeroAsset* heroAsset, int star) {
    if (!heroAsset) return nullptr;
    auto hero = std::make_shared<RHero>();
    hero->setData(this, heroAsset, star);
    // Returns the object in the roster, which for an id already held is the earlier one and not
    // the hero made above. The result is null when the roster was full.
    return onPurchasedHero(hero) ? getHero(heroAsset->id) : nullptr;
}

const HeroAsset* Player::getRandomHeroAssetWithFilter(const HeroFilter& predicate) const {
    // An empty predicate accepts every asset; null entries are skipped before the predicate would
    // dereference them.
    return ListUtils::getRandomItemWithFilter(HeroHelper::getListHeroAssetOwned(),
                                              [&](const HeroAsset* a) { return a && (!predicate || predicate(*a)); });
}

std::shared_ptr<RHero> Player::getRandomHeroPurchased(const RosterFilter& predicate) const {
    return ListUtils::getRandomItemWithFilter(listHero_, [&](const std::shared_ptr<RHero>& h) { return !predicate || predicate(*h); });
}

namespace {
// The draw loop shared by hero and card offers: grades are drawn by weight from a copy of the table, an
// asset of that grade not drawn before is taken, and a grade leaves the table once it has no asset left.
template <class Asset, class Offer>
std::vector<Offer> drawOffers(int amount, const WeightedRandomizer<Grade>& rates, const std::map<Grade, int>& countWithGrade,
                              const std::function<const Asset*(const std::function<bool(const Asset&)>&)>& pick,
                              const std::function<std::optional<Offer>(const Asset&)>& makeOffer) {
    // Grades are removed during the draw, so it needs its own table; the caller's rates are often
    // shared and must stay whole for the next draw.
    WeightedRandomizer<Grade> randomizer;
    for (const auto& entry : rates) randomizer.Add(entry);
    std::vector<const Asset*> exclusion;
    std::vector<Offer> result;
    // Every pass either excludes one more asset or removes a grade, so the loop ends. The result
    // may be shorter than amount when the grades run out first.
    while (static_cast<int>(result.size()) < amount && randomizer.Count() > 0) {
        const Grade grade = randomizer.getRandomObject();
        const Asset* asset = pick([&](const Asset& a) {
            return a.grade == grade && std::find(exclusion.begin(), exclusion.end(), &a) == exclusion.end();
        });
        // This also covers a grade that countWithGrade does not list: it goes once a pick for it
        // comes back empty.
        if (!asset) {
            randomizer.Remove(grade);
            continue;
        }
        exclusion.push_back(asset);
        // With three assets in a grade, the third draw makes excluded 3 and the grade leaves at
        // once. Otherwise it would keep its weight and cost another pass that finds nothing.
        const auto excluded = std::count_if(exclusion.begin(), exclusion.end(), [grade](const Asset* a) { return a->grade == grade; });
        auto total = countWithGrade.find(grade);
        if (total != countWithGrade.end() && excluded == total->second) randomizer.Remove(grade);
        // A refused asset stays excluded, so it is not drawn again in this call and another takes
        // its turn.
        if (std::optional<Offer> offer = makeOffer(*asset)) result.push_back(std::move(*offer));
    }
    return result;
}

std::map<Grade, int> countHeroGrades() {
    GcQuorl* run = partner<GcQuorl>("Player");
    // An empty map is enough for drawOffers, which then drops a grade after a failed pick.
    return run ? run->mapHeroCountWithGrade() : std::map<Grade, int>{};
}

std::map<Grade, int> countCardGrades() {
    GcQuorl* run = partner<GcQuorl>("Player");
    return run ? run->mapMagicCardCountWithGrade() : std::map<Grade, int>{};
}
}  // namespace

std::vector<std::shared_ptr<RHero>> Player::getListHeroStatusAvailable(int amount, const WeightedRandomizer<Grade>* summonRate) {
    const WeightedRandomizer<Grade>& rates = summonRate ? *summonRate : GameHelper::getGenericSummonRate(highestGradeHero_);
    return drawOffers<HeroAsset, std::shared_ptr<RHero>>(
        amount, rates, countHeroGrades(), [this](const HeroFilter& f) { return getRandomHeroAssetWithFilter(f); },
        [this](const HeroAsset& asset) -> std::optional<std::shared_ptr<RHero>> {
            RHero* held = getHero(asset.id);
            // A hero at this star or above is passed over, as there is no further star to offer.
            if (held && held->star >= kHeroStarNoOffer) return std::nullopt;
            auto offer = std::make_shared<RHero>();
            // A hero held at star 2 is offered at 3, one not held at 1. The offer is a separate
            // object, so the held hero stays unchanged until the purchase.
            offer->setData(this, &asset, held ? held->star + 1 : 1);
            return offer;
        });
}

// --- magic cards ---

const MagicCardBuffEntry* Player::getHeldCard(const MagicCardAsset* asset) const {
    // Cards are matched by the address of their asset. The pointer returned leads into the vector
    // and must not be kept across adding or removing a card.
    for (const MagicCardBuffEntry& entry : listCardStarHolder_)
        if (entry.magicCardAsset == asset) return &entry;
    return nullptr;
}

void Player::checkToAddMagicCard(const MagicCardBuffEntry& cardStarHolder, bool checkRunVfx) {
    if (!cardStarHolder.magicCardAsset) return;
    Player* target = runPlayer(this);
    // Places are counted on the run's player, who is the one to receive the card, and not on this
    // one.
    const bool full = !target->getHeldCard(cardStarHolder.magicCardAsset) &&
                      static_cast<int>(target->listCardStarHolder_.size()) >= kMaxMagicCard;
    if (full) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFairwellMagicCard(cardStarHolder);
        return;
    }
    if (!checkRunVfx) {
        target->addMagicCard(cardStarHolder);
        return;
    }
    flyCardIn(cardStarHolder);
}

bool Player::addMagicCard(const MagicCardBuffEntry& cardStarHolder) {
    if (!cardStarHolder.magicCardAsset) return false;
    auto held = std::find_if(listCardStarHolder_.begin(), listCardStarHolder_.end(),
                             [&](const MagicCardBuffEntry& e) { return e.magicCardAsset == cardStarHolder.magicCardAsset; });
    if (held != listCardStarHolder_.end()) {
        // As with heroes, the star replaces the held one, so the entry must carry the star to
        // reach.
        held->starCount = cardStarHolder.starCount;
    } else {
        if (static_cast<int>(listCardStarHolder_.size()) >= kMaxMagicCard) {
            engine::Debug::logError("Player: six magic cards are held; card " +
                                    std::to_string(cardStarHolder.magicCardAsset->id) + " is not added");
            return false;
        }
        listCardStarHolder_.push_back(cardStarHolder);
    }
    OnPurchaseMagicCardEvent::trigger(cardStarHolder);
    // Built anew from the whole list: adding the new entry on top would count both the old and the
    // new star of an upgraded card.
    magicCardBuff_ = MagicCardHelper::buildBuff(listCardStarHolder_);
    return true;
}

void Player::removeMagicCard(const MagicCardBuffEntry& cardStarHolder) {
    auto held = std::find_if(listCardStarHolder_.begin(), listCardStarHolder_.end(),
                             [&](const MagicCardBuffEntry& e) { return e.magicCardAsset == cardStarHolder.magicCardAsset; });
    if (held == listCardStarHolder_.end()) return;
    // The argument must not refer to an entry of this list, since the erase moves the entries and
    // the event below reads the argument again.
    listCardStarHolder_.erase(held);
    // Rebuilt before the event, so listeners already see the buffs without the card.
    magicCardBuff_ = MagicCardHelper::buildBuff(listCardStarHolder_);
    OnRemoveMagicCard::trigger(cardStarHolder);
}

std::vector<MagicCardBuffEntry> Player::getListMagicCardAvailable(int amount, const WeightedRandomizer<Grade>* summonRate) {
    const WeightedRandomizer<Grade>& rates = summonRate ? *summonRate : MagicCardHelper::spawningRateMagicCard();
    return drawOffers<MagicCardAsset, MagicCardBuffEntry>(
        amount, rates, countCardGrades(), [this](const CardFilter& f) { return getRandomMagicCardAssetWithFilter(f); },
        [this](const MagicCardAsset& asset) -> std::optional<MagicCardBuffEntry> {
            const MagicCardBuffEntry* held = getHeldCard(&asset);
            if (held && held->starCount >= kCardStarNoOffer) return std::nullopt;
            // The offer points at the design asset itself, which is what lets a later purchase
            // find the held card by address.
            return MagicCardBuffEntry(&asset, held ? held->starCount + 1 : 1);
        });
}

const MagicCardAsset* Player::getRandomMagicCardAssetWithFilter(const CardFilter& predicate) const {
    std::vector<const MagicCardAsset*> all;
    // Bound by reference, so the addresses are those of the design list; a copy in the loop would
    // leave pointers to a dead variable.
    for (const MagicCardAsset& card : PersistenceAsset::instance().listMagicCard) all.push_back(&card);
    return ListUtils::getRandomItemWithFilter(all, [&](const MagicCardAsset* a) { return !predicate || predicate(*a); });
}

const MagicCardBuffEntry* Player::getRandomMagicCardAssetPurchased(const EntryFilter& predicate) const {
    std::vector<const MagicCardBuffEntry*> held;
    for (const MagicCardBuffEntry& entry : listCardStarHolder_) held.push_back(&entry);
    // The result points into the held list, with the same short life as that of getHeldCard.
    return ListUtils::getRandomItemWithFilter(held, [&](const MagicCardBuffEntry* e) { return !predicate || predicate(*e); });
}

const MagicCardAsset* Player::getMagicCard(MagicCardId magicCardId) const {
    return MagicCardHelper::getMagicCardAsset(magicCardId, listCardStarHolder_);
}

int Player::getCardStar(const MagicCardAsset* cardAsset) const {
    const MagicCardBuffEntry* held = getHeldCard(cardAsset);
    // Zero means the card is not held.
    return held ? held->starCount : 0;
}

float Player::getMagicCardFirstValue(MagicCardId magicCardId) const {
    const MagicCardAsset* asset = getMagicCard(magicCardId);
    // A card that is not held, or has no values, counts as 0, so callers can add the result
    // without a check.
    if (!asset || asset->valueIncrement.listValue.empty()) return 0;
    return asset->valueIncrement.listValue[0].getValue(getCardStar(asset));
}

float Player::durationDebuff() const {
    float total = 0;
    for (MagicCardId id : {MagicCardId::DebuffDurationCommon, MagicCardId::DebuffDurationRare, MagicCardId::DebuffDurationEpic})
        if (const MagicCardAsset* asset = getMagicCard(id); asset && !asset->valueIncrement.listValue.empty())
            total -= asset->valueIncrement.listValue[0].value;
    return total;
}

// --- buffs ---

void Player::refreshOutterBuff() { outterBuff_ = OuterBuff::build(); }

BuffValue Player::getBuffValue(EntityType entity, StatType stat) const {
    // Outer and inner buffs are filed under the same key, so one key serves both lookups.
    const std::string key = buffKey(entity, stat);
    return outterBuff_.getBuffValue(key) + innerBuff_.getBuffValue(key);
}

BuffValue Player::getBuffValueMagicCard(EntityType entity, StatType stat, MagicCardId cardId, Elemental elemental) const {
    return magicCardBuff_.getBuffValue(MagicCardHelper::buildTargetKey(entity, stat, cardId, elemental));
}

BuffValue Player::getBuffValueMagicCard(const MagicCardAsset& cardAsset) const {
    return getBuffValueMagicCard(cardAsset.buffTarget.entity, cardAsset.buffTarget.stat, cardAsset.cardId, cardAsset.elemental);
}

BuffValue Player::getBuffValueCombineElemental(EntityType entity, StatType stat, Elemental elemental) const {
    // Uses find because the method is const; a key without a synergy reads as an empty buff.
    auto it = mapBuffValueCombine_.find(buffKey(entity, stat, elemental));
    return it == mapBuffValueCombine_.end() ? BuffValue{} : it->second;
}

BuffValue Player::getBuffValueCombineProfession(EntityType entity, StatType stat, Profession profession) const {
    auto it = mapBuffValueCombine_.find(buffKey(entity, stat, profession));
    return it == mapBuffValueCombine_.end() ? BuffValue{} : it->second;
}

BuffValue Player::getHeroBuff(StatType stat, Elemental e, Profession p) const {
    constexpr EntityType hero = EntityType::Hero;
    auto card = [&](StatType s, Elemental el) { return getBuffValueMagicCard(hero, s, MagicCardId::None, el); };
    // The sum starts with the outer and inner buffs for the stat itself. For attack, defence and
    // hp the joint AtkDefHp entry comes on top: 10 under Atk and 5 under AtkDefHp give 15.
    BuffValue total = getBuffValue(hero, stat);
    const bool sharedStat = stat == StatType::Atk || stat == StatType::Def || stat == StatType::Hp;
    if (sharedStat) total += getBuffValue(hero, StatType::AtkDefHp);
    total += getBuffValueCombineElemental(hero, stat, e) + getBuffValueCombineProfession(hero, stat, p);
    // A run buff may also be filed for one element or profession, as the synergies are.
    total += innerBuff_.getBuffValue(buffKey(hero, stat, e)) + innerBuff_.getBuffValue(buffKey(hero, stat, p));
    total += card(stat, Elemental::None);
    // For a hero without an element the element's card term is the general one, already counted.
    if (e != Elemental::None) total += card(stat, e);
    if (sharedStat) total += card(StatType::AtkDefHp, e);
    return total;
}

// --- synergies ---

void Player::addBuffValueCombine(const std::string& key, float amount, bool isPercentage) {
    // Returns before the lookup, which would otherwise create an empty entry for a zero amount.
    if (amount == 0) return;
    BuffValue& value = mapBuffValueCombine_[key];
    (isPercentage ? value.percent : value.value) += amount;
}

void Player::buildMapBuffValueCombine() {
    // The old sums must be reset first, because the loops below add to them: without this, a
    // synergy of 10 would read 20 after the next roster change.
    for (auto& [key, value] : mapBuffValueCombine_) value.reset();
    for (const auto& [elemental, count] : mapHeroCountElemental_)
        if (const ListBuffFormation* list = getListBuffFormationCombine(elemental, count))
            for (const BuffFormation& f : list->list)
                addBuffValueCombine(buffKey(f.target.entity, f.target.stat, elemental), f.buffValue.value, f.buffValue.isPercentage);
    for (const auto& [profession, count] : mapHeroCountProfession_)
        if (const ListBuffFormation* list = getListBuffFormationCombine(profession, count))
            for (const BuffFormation& f : list->list)
                addBuffValueCombine(buffKey(f.target.entity, f.target.stat, profession), f.buffValue.value, f.buffValue.isPercentage);
}

namespace {
const ListBuffFormation* highestTier(const BuffFormationAsset* asset, int count) {
    if (!asset) return nullptr;
    const ListBuffFormation* candidate = nullptr;
    for (const auto& [threshold, list] : asset->mapBuffFormation) {
        // Thresholds must come in ascending order for this break. With tiers at 2, 4 and 6, a
        // count of 5 gives the list of 4 and a count of 1 gives null. The tiers do not stack: just
        // the highest one reached applies.
        if (threshold > count) break;
        candidate = &list;
    }
    return candidate;
}

template <class Match>
const BuffFormationAsset* formationAsset(Match match) {
    // The first match wins, so a second record for the same element or profession would have no
    // effect.
    for (const BuffFormationAsset& asset : PersistenceAsset::instance().listBuffFormationAsset)
        if (match(asset)) return &asset;
    return nullptr;
}
}  // namespace

const ListBuffFormation* Player::getListBuffFormationCombine(Elemental elemental, int count) {
    // An asset has both an elemental and a profession field, so the flag must be tested too;
    // otherwise a profession's record could match through its elemental field.
    return highestTier(formationAsset([&](const BuffFormationAsset& a) { return a.isBuffElemental && a.elemental == elemental; }), count);
}

const ListBuffFormation* Player::getListBuffFormationCombine(Profession profession, int count) {
    return highestTier(formationAsset([&](const BuffFormationAsset& a) { return !a.isBuffElemental && a.profession == profession; }),
                       count);
}

int Player::getActivatedBuffThreshold(Elemental elemental) const {
    auto it = mapHeroCountElemental_.find(elemental);
    // Zero stands for no tier reached, also when no hero of the element is held or it has no
    // record.
    if (it == mapHeroCountElemental_.end() || it->second == 0) return 0;
    const BuffFormationAsset* asset =
        formationAsset([&](const BuffFormationAsset& a) { return a.isBuffElemental && a.elemental == elemental; });
    if (!asset) return 0;
    int reached = 0;
    for (const auto& [threshold, list] : asset->mapBuffFormation)
        if (threshold <= it->second) reached = std::max(reached, threshold);
    return reached;
}

// --- other ---

bool Player::checkIsFirstGame() {
    isFirstGame_ = engine::PlayerPrefs::getInt(kFirstGameKey, 0) == 1;
    return isFirstGame_;
}

void Player::playedFirstGame() {
    engine::PlayerPrefs::setInt(kFirstGameKey, 1);
    // Saved at once, so the mark does not wait for some later save.
    engine::PlayerPrefs::save();
}

void Player::setData(const UserAccount* user_) {
    user = user_;
    // The outer buffs are refreshed before onUserDataSet, so that hook finds both the new account
    // and its fresh buffs in place.
    refreshOutterBuff();
    onUserDataSet();
}

// The enemy is not passed on: listeners learn that there was a kill, not which enemy died.
void Player::onEnemyDied(const Enemy*) { EventManager::TriggerEvent(OnMainPlayerKilledEnemy{}); }

}  // namespace game
