/*
 * Presents one hero in a popup: show() gets the window from the canvas, then setData() stores the
 * hero, plays the opening clip, places the figure, fills texts and icons and starts the tweens.
 * The hero is kept as a pointer, so the asset has to outlive its use here. The raycast flag of
 * bgClose doubles as the lock on closing: playIntro() clears it, the last step of the sequence
 * sets it, and onClickBackground() reads it.
 */
#include "src/lobby/progression/PopupInfoNewHero.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupInfoNewHero* PopupInfoNewHero::show(const HeroAsset& hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupInfoNewHero* popup = canvas ? canvas->showPopup<PopupInfoNewHero>() : nullptr;
    // Without a canvas or a window nothing is filled and the caller gets nullptr.
    if (popup) popup->setData(hero);
    return popup;
}

void PopupInfoNewHero::setData(const HeroAsset& hero) {
    heroAsset_ = &hero;
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundOpen);
    PopupSelectHeroSkin::showSkinPreview(heroPreviewContainer, hero.id, HeroHelper::getPickedUpSkin(hero.id));
    updateUi();
    playIntro();
}

void PopupInfoNewHero::updateUi() {
    const HeroAsset& hero = *heroAsset_;
    // Glows of other grades are switched off here too, so a second setData() with another grade
    // doesn't leave the old one lit.
    for (auto& [grade, glow] : mapGlow)
        if (glow) glow->setActive(grade == hero.grade);
    if (glowLegend) glowLegend->setActive(hero.grade == Grade::Legendary);
    if (ribbon) ribbon->setSprite(LobbySprites::load(LobbySprites::ribbonGrade(hero.grade)));
    if (iconProfession) iconProfession->setSprite(LobbySprites::load(LobbySprites::profession(hero.profession)));
    if (iconElemental) iconElemental->setSprite(LobbySprites::load(LobbySprites::elemental(hero.elemental)));
    if (iconGrade) iconGrade->setSprite(LobbySprites::load(LobbySprites::stoneGrade(hero.grade)));
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
    if (textSkillCooldown)
        textSkillCooldown->setText(CommonUtils::FormatString(engine::Texts::get("lobbyHeroes.newHero.cooldown"), hero.skillCD));
    // A hero without skills leaves both skill texts untouched, so anything that doesn't depend on
    // a skill has to be set above this return.
    if (hero.listSkill.empty()) return;
    const HeroSkillAsset& skill = hero.listSkill.front();
    if (textSkillName) textSkillName->setText(engine::Texts::get(skill.skillNameDisplay));
    if (textSkillDescription) {
        // Works on a copy because content is overwritten with the translated text; the asset must
        // keep its key for the next lookup.
        StringFormation shown = skill.valueFormation;
        shown.content = engine::Texts::get(shown.content);
        textSkillDescription->setText(shown.getFormattedContent());
    }
}

void PopupInfoNewHero::playIntro() {
    if (bgClose) bgClose->setRaycastTarget(false);
    engine::Sequence intro = engine::Tweens::sequence();
    if (heroPreviewContainer)
        intro = intro.append(engine::Tweens::doScale(heroPreviewContainer, kPreviewScale, kGrowSeconds).setEase(engine::Ease::OutQuad));
    if (group) intro = intro.append(engine::Tweens::doScale(group->transform(), 1.0f, kGroupSeconds));
    // Steps run one after another, 0.3 + 0.1 + 0.75 + 0.25 s; a missing element drops its step, so
    // without the notification the lock lifts after 1.15 s.
    intro = intro.appendInterval(kPauseSeconds);
    if (notification) intro = intro.append(engine::Tweens::doScale(notification->transform(), 1.0f, kNotificationSeconds));
    // The callback runs later, so it holds a Ref and checks it instead of relying on a raw this.
    engine::Ref<PopupInfoNewHero> self(this);
    intro.appendCallback([self] {
        if (PopupInfoNewHero* popup = self.get(); popup && popup->bgClose) popup->bgClose->setRaycastTarget(true);
    });
    intro.setLink(gameObject());
}

void PopupInfoNewHero::onClickBackground() {
    if (bgClose && bgClose->raycastTarget()) Close();
}

void PopupInfoNewHero::onPopupAction(PopupAction action) {
    if (action == PopupAction::PreClose && heroAsset_) {
        // find() is used because operator[] would insert an empty entry for a grade that has no
        // glow.
        if (auto glow = mapGlow.find(heroAsset_->grade); glow != mapGlow.end() && glow->second) glow->second->setActive(false);
        if (glowLegend) glowLegend->setActive(false);
    }
    Popup::onPopupAction(action);
}

PopupInfoNewHero* CanvasGlobal::showPopupInfoNewHero(const HeroAsset& heroAsset) {
    return PopupInfoNewHero::show(heroAsset);
}

}  // namespace game
