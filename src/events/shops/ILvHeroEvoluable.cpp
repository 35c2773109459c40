/*
 * Fills one candidate card from a hero it shares ownership of; pictures are loaded by path through
 * the local show(), which skips an image that is not bound.
 */
#include "src/events/shops/ILvHeroEvoluable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {
namespace {

void show(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (engine::Image* i = image.get()) i->setSprite(engine::Resources::load<engine::Sprite>(path));
}

}  // namespace

void ILvHeroEvoluable::setData(std::shared_ptr<RHero> hero_) {
    hero = std::move(hero_);
    // With no hero or no asset the card keeps whatever it showed before.
    if (!hero || !hero->heroAsset) return;
    const HeroAsset& asset = *hero->heroAsset;
    if (IngameResourceHolder* holder = IngameResourceHolder::instance())
        if (auto it = holder->mapFrameGradeCardBattle.find(asset.grade); it != holder->mapFrameGradeCardBattle.end()) show(frame, it->second);
    show(preview, asset.preview);
    show(elemental, IngameResourceHolder::elementIconPath(asset.elemental));
    show(profession, IngameResourceHolder::professionIconPath(asset.profession));
    if (engine::Text* t = textPower.get()) t->setText(std::to_string(HeroHelper::getHeroPower(*hero)));
    // Each star icon is set on or off, so a reused card carries nothing over: a two-star hero
    // lights icons 0 and 1 and darkens the rest.
    for (std::size_t i = 0; i < listStar.size(); ++i)
        if (engine::Image* star = listStar[i].get()) star->gameObject()->setActive(static_cast<int>(i) < hero->star);
}

}  // namespace game
