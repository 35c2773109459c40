#pragma once
// A hero of the run: its design, its owner, its star, its hit points on the board and the battle stats
// computed from them. Offers are RHero records too, built before the player takes them; the roster and
// the offers share them (shared_ptr), so a hero handed to the roster is the very record that was offered.
//
//     auto hero = std::make_shared<RHero>();
//     hero->setData(player, asset, 2);       // star 2, stats computed, full hp
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/data/design/UnitAssets.h"

namespace game {

class HeroBattleToon;
class HeroStatus;
class Player;

class RHero : public std::enable_shared_from_this<RHero> {
public:
    static constexpr int kStarKept = 3;
    static constexpr float kStarGrowth = 0.15f;

    const HeroAsset* heroAsset = nullptr;
    Player* player = nullptr;  // the owner; a run's heroes go with its player
    int star = 0;
    float hp = 0;
    float maxHp = 0;

    RHero();
    // The record set up at once: setData(player_, heroAsset_, star_).
    RHero(const HeroAsset* heroAsset_, Player* player_, int star_);
    RHero(const HeroAsset* heroAsset_, int star_) : RHero(heroAsset_, nullptr, star_) {}
    ~RHero();
    RHero(const RHero&) = delete;
    RHero& operator=(const RHero&) = delete;

    // A record at star 3 or more keeps its star; always ends at full hp.
    RHero& setData(Player* player_, const HeroAsset* heroAsset_, int star_);
    // Recomputes the battle stats; hp and maxHp keep the values of the last setData or setFullHp.
    void updateStat();
    // hp and maxHp become the computed maximum; no event.
    void setFullHp();

    // Each adds, clamps to 0 ... maxHp and raises OnHeroUpdateHpEvent.
    void updateHp(float amount);
    void updateHpPercent(float percent);
    void healHpUi(float value, bool isPercent);

    // The unit of the latest battle, held weakly: it goes with its battle scene.
    template <class Toon = HeroBattleToon>
    Toon* setDataBattle(Toon* heroBattleToon) {
        heroBattleToon_ = heroBattleToon;
        return heroBattleToon;
    }
    template <class Toon = HeroBattleToon>
    Toon* heroBattleToon() const {
        return static_cast<Toon*>(heroBattleToon_.get());
    }

    int id() const { return heroAsset ? heroAsset->id : 0; }
    HeroStatus* battleStat() const { return mBattleStat.get(); }
    float hpPercent() const { return hp / maxHp; }
    bool isFullHp() const { return hp == maxHp; }

private:
    void changeHp(float amount);

    std::unique_ptr<HeroStatus> mBattleStat;
    engine::Ref<engine::Behaviour> heroBattleToon_;
};

}  // namespace game
