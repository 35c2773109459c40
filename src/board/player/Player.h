#pragma once
// The player of one run: its coins and diamonds, its roster of heroes (at most six), its magic cards (at
// most six), the offers drawn for shops and rewards, and every buff its heroes read. Every roster, card and
// currency change is announced on the event bus; the inventory bar, the board and the run display follow
// those events. Nothing of the run is saved but the first-game flag.
//
// Buffs come from four sources: outside the run (relics, talents), given during the run, the held cards,
// and the synergies of heroes sharing an element or a profession (only the highest tier reached counts).
//
//     for (const auto& offer : player->getListHeroStatusAvailable(3, nullptr))   // a camp's three offers
//         ...
//     player->checkToAddToListHero(offer, true, false);                           // the one taken
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "src/board/player/RHero.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/CardEnums.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/design/UnitEnums.h"
#include "src/data/settings/UserAccount.h"

namespace game {

class Enemy;
class Tile;

class Player : public engine::Behaviour {
public:
    using HeroList = std::vector<std::shared_ptr<RHero>>;
    using HeroFilter = std::function<bool(const HeroAsset&)>;
    using RosterFilter = std::function<bool(const RHero&)>;
    using CardFilter = std::function<bool(const MagicCardAsset&)>;
    using EntryFilter = std::function<bool(const MagicCardBuffEntry&)>;

    static constexpr int kMaxHero = 6;
    static constexpr int kMaxMagicCard = 6;
    // Held heroes and cards at these stars or above get no more offers.
    static constexpr int kHeroStarNoOffer = 3;
    static constexpr int kCardStarNoOffer = 5;

    int idPlayer = 0;
    float coinGainBonus = 0;
    const UserAccount* user = nullptr;
    const Tile* reachedTile = nullptr;

    // Read-only views; only the player changes them.
    const HeroList& listHero{listHero_};
    const std::vector<MagicCardBuffEntry>& listCardStarHolder{listCardStarHolder_};

    Player();
    ~Player() override;

    void awake() override;

    // --- currencies ---
    // coinGainBonus applies to gains and costs alike; no bound: callers check what the player can afford.
    void updateCoin(float amount, bool willAlsoUpdateUi);
    void updateGem(float amount, bool willAlsoUpdateUi);
    float currencyCoin() const { return currencyCoin_; }
    float currencyDiamond() const { return currencyDiamond_; }
    int currencyCoinInt() const { return currencyCoinInt_; }
    int currencyDiamondInt() const { return currencyDiamondInt_; }
    int coin() const { return currencyCoinInt_; }
    int currencyFateCard() const { return currencyFateCard_; }
    // Never below 0; the fate displays are told.
    void updateFateCard(int amount);
    virtual void onResourceUpdated() {}
    void updateCoinEndedRound() {}
    void onEnemyMiniDie() {}
    void addWaveBonus(const WaveBonusAsset&) {}
    // True once after coins were spent, then false until the next spend. A Discount card is used up only
    // by a grant that was paid for.
    bool takeSpentSinceLastGrant();

    // --- roster ---
    Grade highestGradeHero() const { return highestGradeHero_; }
    RHero* getHero(int heroId) const;
    // Full (six held, the hero not among them): the farewell window takes over, at once or queued.
    void checkToAddToListHero(std::shared_ptr<RHero> hero, bool checkRunVfx, bool instantlyFairwell);
    // Upgrades the held hero of that id or appends the record itself; raises OnPurchaseHeroEvent. A new
    // hero past the six is refused with an error (false), so the roster never holds more.
    bool onPurchasedHero(std::shared_ptr<RHero> newHero);
    void onRemoveHero(const RHero* hero);
    // The survivors of a won battle: held heroes missing from it leave (last first). The roster keeps its own
    // list, so the battle's list and the roster never change together.
    void updateListHero(const std::vector<RHero*>& newListHero);
    void clearListHero();
    // Without a table: the table of the roster's best grade. The caller's table is never changed.
    std::vector<std::shared_ptr<RHero>> getListHeroStatusAvailable(int amount, const WeightedRandomizer<Grade>* summonRate = nullptr);
    std::vector<std::shared_ptr<RHero>> getListHeroStatusAvailable(int amount, const WeightedRandomizer<Grade>& summonRate) {
        return getListHeroStatusAvailable(amount, &summonRate);
    }
    const HeroAsset* getRandomHeroAssetWithFilter(const HeroFilter& predicate = {}) const;
    std::shared_ptr<RHero> getRandomHeroPurchased(const RosterFilter& predicate = {}) const;
    // Test and set-up convenience: a new hero of that design and star through onPurchasedHero.
    RHero* addHero(const HeroAsset* heroAsset, int star);

    // --- magic cards ---
    // Full (six held, the card not among them): the farewell window opens and nothing else happens.
    void checkToAddMagicCard(const MagicCardBuffEntry& cardStarHolder, bool checkRunVfx);
    // Upgrades the held entry of that design or appends it; a new card past the six is refused (false).
    bool addMagicCard(const MagicCardBuffEntry& cardStarHolder);
    void removeMagicCard(const MagicCardBuffEntry& cardStarHolder);
    // Without a table: the card table (Common 75, Rare 20, Epic 5).
    std::vector<MagicCardBuffEntry> getListMagicCardAvailable(int amount, const WeightedRandomizer<Grade>* summonRate = nullptr);
    std::vector<MagicCardBuffEntry> getListMagicCardAvailable(int amount, const WeightedRandomizer<Grade>& summonRate) {
        return getListMagicCardAvailable(amount, &summonRate);
    }
    const MagicCardAsset* getRandomMagicCardAssetWithFilter(const CardFilter& predicate = {}) const;
    const MagicCardBuffEntry* getRandomMagicCardAssetPurchased(const EntryFilter& predicate = {}) const;
    const MagicCardBuffEntry* getHeldCard(const MagicCardAsset* asset) const;
    const MagicCardAsset* getMagicCard(MagicCardId magicCardId) const;
    int getCardStar(const MagicCardAsset* cardAsset) const;
    // The held card's first value at its star, 0 when not held.
    float getMagicCardFirstValue(MagicCardId magicCardId) const;
    float durationDebuff() const;

    // --- buffs ---
    const BuffHolder& outterBuff() const { return outterBuff_; }
    const BuffHolder& innerBuff() const { return innerBuff_; }
    const MagicCardBuff& magicCardBuff() const { return magicCardBuff_; }
    // The run's own holder, for buffs given during the run.
    BuffHolder& playerBuff() { return innerBuff_; }
    virtual void refreshOutterBuff();
    void updateInnerBuff(const BuffHolder& buff) { innerBuff_.stack(buff); }
    void updateCardBuff(const MagicCardBuff& magicCardBuff) { magicCardBuff_ = magicCardBuff; }

    BuffValue getBuffValue(EntityType entity, StatType stat) const;
    BuffValue getBuffValue(const BuffTarget& buffTarget) const { return getBuffValue(buffTarget.entity, buffTarget.stat); }
    BuffValue getBuffValueMagicCard(EntityType entity, StatType stat, MagicCardId cardId, Elemental elemental) const;
    BuffValue getBuffValueMagicCard(const MagicCardAsset& cardAsset) const;
    BuffValue getBuffValueCombineElemental(EntityType entity, StatType stat, Elemental elemental) const;
    BuffValue getBuffValueCombineProfession(EntityType entity, StatType stat, Profession profession) const;

    // The total of one stat for a hero of that element and profession.
    BuffValue getHeroBuff(StatType stat, Elemental e, Profession p) const;
    BuffValue getHeroAttackBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Atk, e, p); }
    BuffValue getHeroDefenseBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Def, e, p); }
    BuffValue getHeroMaxHpBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Hp, e, p); }
    BuffValue getHeroAttackSpeedBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::AtkSpeed, e, p); }
    BuffValue getHeroAttackRangeBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::AtkRange, e, p); }
    BuffValue getHeroCritRateBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CritRate, e, p); }
    BuffValue getHeroCritDamageBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CritDamage, e, p); }
    BuffValue getHeroDurationBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Duration, e, p); }
    BuffValue getHeroIntervalBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Interval, e, p); }
    BuffValue getHeroMoveSpeedBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::MovSpeed, e, p); }
    BuffValue getHeroPenetrationBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Penetration, e, p); }
    BuffValue getHeroRecoveryBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::Recovery, e, p); }
    BuffValue getHeroLifeStealBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::LifeSteal, e, p); }
    BuffValue getHeroTrueDamageBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::TrueDmg, e, p); }
    BuffValue getHeroCooldownBuff(Elemental e, Profession p) const { return getHeroBuff(StatType::CooldownSkill, e, p); }

    // --- synergies ---
    const std::map<Elemental, int>& mapHeroCountElemental() const { return mapHeroCountElemental_; }
    const std::map<Profession, int>& mapHeroCountProfession() const { return mapHeroCountProfession_; }
    const std::map<std::string, BuffValue>& mapBuffValueCombine() const { return mapBuffValueCombine_; }
    void updateMapHeroCountElemental(Elemental elemental, int amount) { mapHeroCountElemental_[elemental] += amount; }
    void updateMapHeroCountProfession(Profession profession, int amount) { mapHeroCountProfession_[profession] += amount; }
    void buildMapBuffValueCombine();
    static const ListBuffFormation* getListBuffFormationCombine(Elemental elemental, int count);
    static const ListBuffFormation* getListBuffFormationCombine(Profession profession, int count);
    int getActivatedBuffThreshold(Elemental elemental) const;

    // --- other ---
    virtual bool isMain() const { return false; }
    bool isFirstGame() const { return isFirstGame_; }
    // Reads the stored flag into isFirstGame and returns it.
    bool checkIsFirstGame();
    void playedFirstGame();
    void setData(const UserAccount* user_);
    virtual void onUserDataSet() {}
    void onEnemyDied(const Enemy* enemy);

private:
    std::shared_ptr<RHero> heldHero(int heroId) const;
    void addBuffValueCombine(const std::string& key, float amount, bool isPercentage);
    void countHero(const HeroAsset& asset, int amount);
    // The run's player, which every grant reaches whichever player was asked.
    static Player* runPlayer(Player* asked);
    // Where a flying reward sets off: the run's local canvas.
    static engine::Vector3 flightStart();
    // The single holder of the farewell decision: the run player's own full test and grant. Defined beside
    // the farewell window, which stands above the player.
    void openFarewellHero(std::shared_ptr<RHero> hero, bool instantlyFairwell);
    // The flights of a new hero or card to the inventory bar, defined beside the bar.
    void flyHeroIn(std::shared_ptr<RHero> hero);
    void flyCardIn(const MagicCardBuffEntry& cardStarHolder);

    HeroList listHero_;
    std::vector<MagicCardBuffEntry> listCardStarHolder_;
    int currencyCoinInt_ = 0;
    int currencyDiamondInt_ = 0;
    int currencyFateCard_ = 0;
    bool isFirstGame_ = false;
    bool spentSinceLastGrant_ = false;
    BuffHolder outterBuff_;
    BuffHolder innerBuff_;
    float currencyCoin_ = 0;
    float currencyDiamond_ = 0;
    Grade highestGradeHero_ = Grade::None;
    MagicCardBuff magicCardBuff_;
    std::map<Elemental, int> mapHeroCountElemental_;
    std::map<Profession, int> mapHeroCountProfession_;
    std::map<std::string, BuffValue> mapBuffValueCombine_;
};

}  // namespace game
