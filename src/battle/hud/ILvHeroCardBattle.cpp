/*
 * Shows one party hero in the battle row and keeps its bars current. setData fills the fixed parts
 * once, then starts a frame step whose callback re-reads hp and skill charge. onDisable stops that
 * step and onEnable starts it again for the stored hero. The frame step does not touch power or
 * stars, so a change in those needs another call.
 */
#include "src/battle/hud/ILvHeroCardBattle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "src/battle/heroes/HeroBattleToon.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

void ILvHeroCardBattle::setData(RHero* hero) {
    rHero_ = hero;
    // Switches on parts an earlier use may have left hidden; this comes before the hero is looked
    // at, so a null hero gets it too.
    for (engine::Image* shown : {preview, profession})
        if (shown) shown->gameObject()->setActive(true);
    if (power) power->setActive(true);
    if (black) black->setActive(false);
    if (hero && hero->heroAsset) {
        const HeroAsset& asset = *hero->heroAsset;
        // The shared frame is the fallback; it stands unless the run's resource holder maps this
        // grade to a battle frame.
        std::string framePath = CardLook::framePath(asset.grade);
        if (const IngameResourceHolder* holder = IngameResourceHolder::instance()) {
            auto it = holder->mapFrameGradeCardBattle.find(asset.grade);
            if (it != holder->mapFrameGradeCardBattle.end()) framePath = it->second;
        }
        CardLook::setPicture(frame, framePath);
        CardLook::setPicture(preview, asset.preview);
        CardLook::setPicture(elemental, "icons/elements/" + enumName(asset.elemental));
        CardLook::setPicture(profession, "icons/professions/" + enumName(asset.profession));
        if (textPower) {
            const HeroStatus* stat = hero->battleStat();
            const int value = stat ? HeroHelper::getHeroPower(asset.profession, stat->atkDmg(), stat->def(), stat->maxHp()) : 0;
            textPower->setText(display::NumberFormat::formatNumber(value));
        }
    }
    activeStar();
    follow();
    // Set once here as well, so a card filled while inactive has its bars right before any frame
    // step runs.
    updateBars();
}

// Without a hero the star count is 0, which hides every star.
void ILvHeroCardBattle::activeStar() {
    const int star = rHero_ ? rHero_->star : 0;
    for (std::size_t i = 0; i < listStar.size(); ++i)
        if (listStar[i]) listStar[i]->gameObject()->setActive(static_cast<int>(i) < star);
}

// Written without notify, so the per-frame updates do not fire the slider's change listeners.
void ILvHeroCardBattle::setValuHp(float value) {
    if (hp) hp->setValueWithoutNotify(value);
}

void ILvHeroCardBattle::setValuCd(float value) {
    if (cd) cd->setValueWithoutNotify(value);
}

void ILvHeroCardBattle::onEnable() {
    // The card may be enabled before setData has given it a hero; it then stays idle until setData
    // calls follow itself.
    if (rHero_) follow();
}

void ILvHeroCardBattle::onDisable() { step_.stop(); }

void ILvHeroCardBattle::follow() {
    // An inactive card must not start the step, because no onDisable would follow to stop it;
    // onEnable starts it once the card is shown.
    if (gameObject()->activeInHierarchy() && enabled()) step_.start([this](float) { updateBars(); });
}

void ILvHeroCardBattle::updateBars() {
    if (!rHero_) return;
    setValuHp(rHero_->hpPercent());
    const HeroBattleToon* toon = rHero_->heroBattleToon<HeroBattleToon>();
    // Without a unit the charge is 0. The percentage can be NaN, which ordinary comparisons would
    // not catch, hence the explicit isnan test.
    const float charge = toon ? toon->skillTimePercent() : 0.0f;
    // A skill without a cooldown has no charge to show.
    setValuCd(std::isnan(charge) ? 0.0f : charge);
}

}  // namespace game
