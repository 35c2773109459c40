/*
 * Works out a hero's battle stats once and keeps them as plain numbers for the getters and the
 * stat texts. The constructor and updateStat take the same path: base stat, plus the player's
 * buff, then star growth where it applies. The numbers do not follow later changes, so updateStat
 * has to run again after the star or a buff changes.
 */
#include "src/board/player/HeroStatus.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"

namespace game {

namespace {
// A float's usual seven significant digits, trailing zeros dropped: a stat of 41 at two stars reads 47.15, not
// the 47.149998 that its exact value would need; past seven whole digits, the shortest exact form.
std::string floatText(float v) {
    std::array<char, 32> buf{};
    // At 1e7 the seven-digit general form would switch to an exponent, 12000000 reading 1.2e+07,
    // so the fixed form takes over there.
    auto [end, ec] = std::fabs(v) < 1e7f ? std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, 7)
                                         : std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    return std::string(buf.data(), end);
}
}  // namespace

// The asset and player pointers are copied once, while the star is read through the reference on
// each updateStat.
HeroStatus::HeroStatus(RHero& hero) : hero_(hero), heroAsset_(hero.heroAsset), player_(hero.player) { updateStat(); }

BuffValue HeroStatus::getBaseStat(StatType stat) const {
    if (!heroAsset_) return {};
    auto it = heroAsset_->mapBaseStat.find(stat);
    return it == heroAsset_->mapBaseStat.end() ? BuffValue{} : it->second;
}

BuffValue HeroStatus::summed(StatType stat) const {
    BuffValue s = getBaseStat(stat);
    if (!player_ || !heroAsset_) return s;
    // Base and buff are joined before finalValue is taken, so a buff's percent also raises the
    // base.
    return s + player_->getHeroBuff(stat, heroAsset_->elemental, heroAsset_->profession);
}

void HeroStatus::updateStat() {
    // Star 1 gives 1 and star 3 gives 1.3; the factor multiplies the buffed value, not just the
    // base.
    const float g = 1 + static_cast<float>(hero_.star - 1) * kStarGrowth;
    atkDmg_ = summed(StatType::Atk).finalValue() * g;
    def_ = summed(StatType::Def).finalValue() * g;
    maxHp_ = summed(StatType::Hp).finalValue() * g;
    atkSpeed_ = summed(StatType::AtkSpeed).finalValue();
    atkRange_ = summed(StatType::AtkRange).finalValue();
    critRate_ = summed(StatType::CritRate).finalValue();
    critDmg_ = summed(StatType::CritDamage).finalValue();
    trueDmg_ = summed(StatType::TrueDmg).finalValue();
    lifeSteal_ = summed(StatType::LifeSteal).percent;
    recovery_ = summed(StatType::Recovery).finalValue();
    skilCDPercent_ = summed(StatType::CooldownSkill).percent;
}

std::string HeroStatus::getStringValueBuffStat(StatType stat) const {
    const std::string percent = engine::Texts::get("battle.statPercentSuffix");
    switch (stat) {
        case StatType::Atk: return floatText(atkDmg_);
        case StatType::Def: return floatText(def_);
        case StatType::Hp: return floatText(maxHp_);
        case StatType::AtkSpeed: return floatText(atkSpeed_);
        case StatType::AtkRange: return floatText(atkRange_);
        case StatType::MovSpeed: return floatText(movSpeed_);
        case StatType::Recovery: return floatText(recovery_);
        case StatType::TrueDmg: return floatText(trueDmg_);
        case StatType::CritRate: return floatText(100 * critRate_) + percent;
        case StatType::CritDamage: return floatText(critDmg_) + percent;
        case StatType::LifeSteal: return floatText(lifeSteal_) + percent;
        default: return engine::Texts::get("battle.statPlaceholder");
    }
}

}  // namespace game
