/*
 * Fills a hero card's face and turns it up, at once or through the shared flip. setData writes the
 * face before it picks the side to show, so a later open() only has to animate. The run's player
 * is read just to decide whether the hero counts as new.
 */
#include "src/battle/hud/ILvHeroCard.h"

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

void ILvHeroCard::setData(const RHero* hero, bool isInstantlyOpen) {
    heroId_ = hero ? hero->id() : 0;
    // Without a hero or its asset the face keeps what it showed; only the id and the open state
    // change.
    if (hero && hero->heroAsset) updateUi(*hero);
    if (nodeOpen) nodeOpen->setPositive(isInstantlyOpen);
    instantlyOpen(isInstantlyOpen);
}

void ILvHeroCard::instantlyOpen(bool isOpen) {
    if (!isOpen || !nodeOpen) return;
    // Tweens on the node are killed first, so that none overwrites the zero angles set next.
    engine::Tweens::kill(nodeOpen->gameObject()->transform());
    nodeOpen->gameObject()->transform()->setLocalEulerAngles({0, 0, 0});
}

void ILvHeroCard::open(std::function<void()> callback) { CardLook::flipOpen(nodeOpen, frame_fade, std::move(callback)); }

void ILvHeroCard::updateUi(const RHero& hero) {
    const HeroAsset& asset = *hero.heroAsset;
    CardLook::setPicture(cardGrade, CardLook::framePath(asset.grade));
    CardLook::setPicture(heroPreview, asset.preview);
    if (textName) textName->setText(engine::Texts::get(asset.displayName));
    if (textPower) {
        const HeroStatus* stat = hero.battleStat();
        // A hero without battle stats shows power 0.
        const int power = stat ? HeroHelper::getHeroPower(asset.profession, stat->atkDmg(), stat->def(), stat->maxHp()) : 0;
        textPower->setText(display::NumberFormat::formatNumber(power));
    }
    GcQuorl* run = partner<GcQuorl>("ILvHeroCard");
    const Player* player = run ? run->player() : nullptr;
    // Stays false without a run or a player, so the new marker then shows. The match is by hero
    // id, so a held copy counts whatever its star.
    bool held = false;
    if (player)
        for (const auto& member : player->listHero) held = held || member->id() == asset.id;
    // Star 2 lights indices 0 and 1 and blinks index 1.
    CardLook::showStars(listStar, hero.star, true);
    if (groupNew) groupNew->setActive(!held);
}

}  // namespace game
