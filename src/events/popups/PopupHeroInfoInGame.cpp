/*
 * Fills the hero detail window from a shared run hero and hands that hero on to the evolution
 * window. show opens the window through the canvas and setData does the rest: initUi sets what
 * follows from the hero's asset and stars, updateUi the figures from its battle stats. Both run
 * once per setData and nothing here listens for later changes, so the numbers are those of the
 * moment of opening. The window shares ownership of the hero, which therefore stays valid while it
 * is shown.
 */
#include "src/events/popups/PopupHeroInfoInGame.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/ui/RectTransform.h"
#include "src/board/player/HeroStatus.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/popups/PanelAttributeDetails.h"
#include "src/events/popups/PanelTalentInGame.h"
#include "src/events/shops/PopupEvolution.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/LobbySprites.h"

namespace game {
namespace {

std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->setText(value);
}

}  // namespace

// Returns null, with no window opened, when there is no canvas or no hero.
PopupHeroInfoInGame* PopupHeroInfoInGame::show(std::shared_ptr<RHero> hero) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupHeroInfoInGame* popup = canvas && hero ? canvas->showPopup<PopupHeroInfoInGame>() : nullptr;
    if (popup) popup->setData(std::move(hero));
    return popup;
}

// Decides both whether the button is shown and whether its tap counts. The grade test relies on
// Grade's values being declared in rising order: a 3-star hero one grade under Legendary passes, a
// Legendary one fails at any star count.
bool PopupHeroInfoInGame::showsEvolve(const RHero& hero) {
    return hero.star >= 3 && hero.heroAsset && hero.heroAsset->grade < Grade::Legendary;
}

void PopupHeroInfoInGame::setData(std::shared_ptr<RHero> hero_) {
    // The parameter hides the member of the same name and is empty after the move, so the lines
    // below must go through this->.
    this->hero_ = std::move(hero_);
    // A hero without an asset is still kept, but the window's content stays as it was.
    if (!this->hero_ || !this->hero_->heroAsset) return;
    initUi(*this->hero_->heroAsset);
    updateUi(*this->hero_->heroAsset);
}

// Expects hero_ and its asset to be set. It adds a new figure under previewHolder on each call, so
// it is meant to run once per window.
void PopupHeroInfoInGame::initUi(const HeroAsset& asset) {
    // Stars fill from the front: with star 2, entries 0 and 1 show and the rest hide.
    for (std::size_t i = 0; i < listStar.size(); ++i)
        if (engine::Image* star = listStar[i].get()) star->gameObject()->setActive(static_cast<int>(i) < hero_->star);
    if (ButtonText* button = buttonBlue.get()) {
        button->gameObject()->setActive(showsEvolve(*hero_));
        button->setInteractable(true);
    }
    onTabChanged(0);
    if (PanelTalentInGame* talents = panelTalents.get()) talents->init(asset);
    if (PanelAttributeDetails* attributes = panelAttribute.get()) attributes->init(*hero_);
    if (engine::Transform* holder = previewHolder.get()) {
        holder->gameObject()->setActive(true);
        engine::GameObject* go = engine::GameObject::createUi("HeroFigure", holder);
        go->rectTransform()->setSizeDelta({260, 260});
        auto* figure = go->addComponent<engine::Image>();
        figure->setPreserveAspect(true);
        // The picture takes no touches, so it can't block what lies under it.
        figure->setRaycastTarget(false);
        figure->setSprite(sprite(asset.preview));
    }
    if (iconProfession) iconProfession->setSprite(sprite(IngameResourceHolder::professionIconPath(asset.profession)));
    if (iconElemental) iconElemental->setSprite(sprite(IngameResourceHolder::elementIconPath(asset.elemental)));
    if (UITop) UITop->setSprite(LobbySprites::load(LobbySprites::elemental(asset.elemental)));
    if (iconStoneGrade) iconStoneGrade->setSprite(LobbySprites::load(LobbySprites::stoneGrade(asset.grade)));
    if (ribbon) ribbon->setSprite(LobbySprites::load(LobbySprites::ribbonGrade(asset.grade)));
    setText(textName, engine::Texts::get(asset.displayName));
    setText(textProfession, enumName(asset.profession));
    setText(textElemental, enumName(asset.elemental));
    setText(textGrade, enumName(asset.grade));
}

// Without battle stats the values read 0. The casts cut the fraction off, so 12.9 shows as 12,
// while the power is worked out from the uncut values.
void PopupHeroInfoInGame::updateUi(const HeroAsset& asset) {
    const HeroStatus* stat = hero_->battleStat();
    const float atk = stat ? stat->atkDmg() : 0;
    const float def = stat ? stat->def() : 0;
    const float hp = stat ? stat->maxHp() : 0;
    setText(textAtk, CommonUtils::FormatString(engine::Texts::get("heroInfoInGame.value"), static_cast<int>(atk)));
    setText(textDef, CommonUtils::FormatString(engine::Texts::get("heroInfoInGame.value"), static_cast<int>(def)));
    setText(textHp, CommonUtils::FormatString(engine::Texts::get("heroInfoInGame.value"), static_cast<int>(hp)));
    setText(textPower, CommonUtils::FormatString(engine::Texts::get("heroInfoInGame.value"),
            HeroHelper::getHeroPower(asset.profession, atk, def, hp)));
}

// Just one panel root is active at a time; a tab other than 0 or 1 would hide both.
void PopupHeroInfoInGame::onTabChanged(int tab) {
    tab_ = tab;
    if (PanelTalentInGame* talents = panelTalents.get())
        if (engine::GameObject* root = talents->panelRoot.get()) root->setActive(tab == 0);
    if (PanelAttributeDetails* attributes = panelAttribute.get())
        if (engine::Transform* root = attributes->panelRoot.get()) root->gameObject()->setActive(tab == 1);
}

void PopupHeroInfoInGame::onClickButtonBlue() {
    // The hero may have changed since the button was drawn, so the condition is asked again;
    // isClosing drops a second tap.
    if (!hero_ || !showsEvolve(*hero_) || isClosing()) return;
    PopupEvolution::show(hero_);
    Close();
}

// Hides the figure and disables the button before the base close begins, so neither lingers while
// the window is going away.
void PopupHeroInfoInGame::Close() {
    if (engine::Transform* holder = previewHolder.get()) holder->gameObject()->setActive(false);
    if (ButtonText* button = buttonBlue.get()) button->setInteractable(false);
    Popup::Close();
}

PopupHeroInfoInGame* CanvasGlobal::showPopupHeroInfoInGame(std::shared_ptr<RHero> hero) {
    return PopupHeroInfoInGame::show(std::move(hero));
}

}  // namespace game
