/*
 * Draws one run hero as a cell and keeps its hp bar in step through hp events. setData comes
 * first, since the other calls read the hero it stores or the figure it makes. The setters return
 * the cell so calls can be chained, and each skips parts the cell doesn't have.
 */
#include "src/events/results/ILvHeroPreview.h"

#include "src/events/popups/PopupHeroInfoInGame.h"

#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/events/EventManager.h"
#include "src/core/utils/EnumNames.h"

namespace game {

namespace {
std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }
}  // namespace

void ILvHeroPreview::onEnable() {
    EventManager::AddListener<OnHeroUpdateHpEvent>(this);
    engine::Ref<ILvHeroPreview> self(this);
    // Waits a frame so a hero set just after enabling is the one read. This also catches up on hp
    // changes missed while the cell was disabled and not listening.
    ComponentExtensions::invokeDelayedOneFrame(this, [self] {
        if (ILvHeroPreview* cell = self.get()) cell->updateUi();
    });
}

void ILvHeroPreview::onDisable() { EventManager::RemoveListener<OnHeroUpdateHpEvent>(this); }

void ILvHeroPreview::OnEvent(OnHeroUpdateHpEvent e) {
    const RHero* shown = rHero();
    // Heroes are matched by id, not by address, and an event for any other hero is ignored.
    if (e.hero && shown && e.hero->id() == shown->id()) updateHpBar(e.hero);
}

ILvHeroPreview& ILvHeroPreview::setData(RHero* hero) {
    // weak_from_this yields a usable link only if a shared_ptr already owns the hero. A null hero
    // clears the link but leaves the pictures as they are.
    rHero_ = hero ? hero->weak_from_this() : std::weak_ptr<RHero>();
    if (!hero || !hero->heroAsset) return *this;
    const HeroAsset& asset = *hero->heroAsset;
    if (!figure_ && previewContainer) {
        engine::GameObject* go = engine::GameObject::createUi("HeroFigure", previewContainer.get());
        go->rectTransform()->stretchToParent();
        figure_ = go->addComponent<engine::Image>();
        figure_->setPreserveAspect(true);
        figure_->setSprite(sprite(asset.preview));
    }
    if (elemental) elemental->setSprite(sprite(IngameResourceHolder::elementIconPath(asset.elemental)));
    if (profession) profession->setSprite(sprite(IngameResourceHolder::professionIconPath(asset.profession)));
    if (IngameResourceHolder* holder = IngameResourceHolder::instance(); holder && shadow)
        if (auto colour = holder->mapGradeColor.find(asset.grade); colour != holder->mapGradeColor.end())
            shadow->setColor(colour->second);
    updateHpBar(hero);
    return *this;
}

// Shows the star row with the newest star fading in, and the evolution marks for a hero that has
// kStarKept stars and isn't Legendary.
ILvHeroPreview& ILvHeroPreview::fadeStar() {
    const RHero* hero = rHero();
    if (!hero || !hero->heroAsset) return *this;
    const bool evolved = hero->star >= RHero::kStarKept && hero->heroAsset->grade != Grade::Legendary;
    if (iconUp) iconUp->gameObject()->setActive(evolved);
    if (auraEvolution) {
        auraEvolution->gameObject()->setActive(evolved);
        if (IngameResourceHolder* holder = IngameResourceHolder::instance())
            if (auto aura = holder->mapAuraEvolution.find(hero->heroAsset->grade); aura != holder->mapAuraEvolution.end())
                auraEvolution->setSprite(sprite(aura->second));
    }
    for (std::size_t k = 0; k < listStar.size(); ++k) {
        engine::Image* star = listStar[k].get();
        if (!star) continue;
        // Undoes the transparency an earlier fade may have left on a star that is no longer the
        // last.
        star->setAlpha(1);
        star->gameObject()->setActive(static_cast<int>(k) < hero->star);
        // With star 2, entry 0 shows at once, entry 1 starts clear and fades in after 0.2 s, and
        // entry 2 is hidden. With star 0 the test looks for -1 and nothing fades.
        if (static_cast<int>(k) == hero->star - 1) {
            star->setAlpha(0);
            engine::Tweens::doFade(star, 1, kStarFadeSeconds)
                .setDelay(kStarFadeDelay)
                .setEase(engine::Ease::OutQuad)
                .setLink(gameObject());
        }
    }
    return *this;
}

// The bounce loops without end and is linked to the figure's object. Without a figure nothing
// happens.
ILvHeroPreview& ILvHeroPreview::showAnimWin() {
    if (engine::Image* figure = figure_.get())
        engine::Tweens::doPunchScale(figure->transform(), {kWinPunch, kWinPunch, 0}, kWinPunchSeconds).setLoops(-1).setLink(figure->gameObject());
    return *this;
}

ILvHeroPreview& ILvHeroPreview::showAnimDie() {
    if (engine::Image* figure = figure_.get()) {
        figure->setGrey(true);
        engine::Tweens::doFade(figure, kDieAlpha, kDieFadeSeconds).setLink(figure->gameObject());
    }
    return *this;
}

ILvHeroPreview& ILvHeroPreview::activateHpBar(bool isActive) {
    if (hpBar) hpBar->gameObject()->setActive(isActive);
    return *this;
}

ILvHeroPreview& ILvHeroPreview::activateShadow(bool isActive) {
    if (shadow) shadow->gameObject()->setActive(isActive);
    return *this;
}

// A hero with maxHp of 0 has no meaningful share, so the bar keeps its last value. The value is
// set without notifying the slider's own listeners.
void ILvHeroPreview::updateHpBar(const RHero* hero) {
    if (hero && hpBar && hero->maxHp > 0) hpBar->setValueWithoutNotify(hero->hpPercent());
}

void ILvHeroPreview::onClick() {
    // The lock gives the window its own share of the hero; if the run has let the hero go, the tap
    // does nothing.
    if (std::shared_ptr<RHero> hero = rHero_.lock()) PopupHeroInfoInGame::show(std::move(hero));
}

}  // namespace game
