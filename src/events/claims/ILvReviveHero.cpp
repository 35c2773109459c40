/*
 * Offers one fallen hero for revival against the run's diamonds. setData stores the hero and sets
 * the price, refresh matches the button to the balance, and a click hands the hero to its owner
 * and then charges for it. Diamond events repeat the refresh while the row is enabled.
 */
#include "src/events/claims/ILvReviveHero.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("ILvReviveHero");
    return run ? run->player() : nullptr;
}
}  // namespace

void ILvReviveHero::setData(std::shared_ptr<RHero> hero) {
    hero_ = std::move(hero);
    // Kept apart from hero_, which is given away on revival, so price and heroAsset still work
    // afterwards.
    heroAsset_ = hero_ ? hero_->heroAsset : nullptr;
    revived_ = false;
    if (nodeGrave) nodeGrave->setPositive(true);
    if (heroPreview && heroAsset_) {
        CardLook::setPicture(heroPreview, heroAsset_->preview);
        heroPreview->setGrey(true);
    }
    if (buttonRevive) buttonRevive->setText(std::to_string(price()));
    refresh();
}

int ILvReviveHero::price() const { return heroAsset_ ? HeroHelper::getPriceDiamond(heroAsset_->grade) : 0; }

void ILvReviveHero::refresh() {
    Player* player = runPlayer();
    // A balance equal to the price is enough: at a price of 30, 30 diamonds enable the button and
    // 29 do not.
    setInteractable(!revived_ && hero_ && player && price() <= player->currencyDiamondInt());
}

void ILvReviveHero::onClickButton() {
    // The hero's own player comes first, and the run's player is the fallback.
    Player* owner = hero_ && hero_->player ? hero_->player : runPlayer();
    if (revived_ || !hero_ || !owner || !buttonRevive || !buttonRevive->interactable()) return;
    // Set before paying, so a refresh caused by the new balance cannot enable the button again.
    revived_ = true;
    if (nodeGrave) nodeGrave->setPositive(false);
    if (heroContainer && heroAsset_) {
        engine::GameObject* figure = engine::GameObject::createUi("HeroPreviewFigure", heroContainer);
        figure->rectTransform()->setSizeDelta({200, 200});
        CardLook::setPicture(figure->addComponent<engine::Image>(), heroAsset_->preview);
    }
    setInteractable(false);
    const int cost = price();
    hero_->setFullHp();
    auto base = heroAsset_->mapBaseStat.find(StatType::Hp);
    hero_->updateHp(base == heroAsset_->mapBaseStat.end() ? 0.0f : base->second.finalValue());
    // The row gives up its hero here, so hero_ must not be used below this line.
    owner->checkToAddToListHero(std::move(hero_), false, false);
    owner->updateGem(static_cast<float>(-cost), true);
}

// Paired with onDisable, so a disabled row gets no diamond events.
void ILvReviveHero::onEnable() { EventManager::AddListener<UpdateUiInGameDiamond>(this); }

void ILvReviveHero::onDisable() { EventManager::RemoveListener<UpdateUiInGameDiamond>(this); }

}  // namespace game
