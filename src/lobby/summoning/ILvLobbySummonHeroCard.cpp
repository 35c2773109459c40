/*
 * Shows one summon card and carries its hero from dealt to granted. setData binds the hero and
 * draws the card, flip turns it with two chained tweens, and grant runs when the second one ends.
 * pending_ is the shared state: markPaid or flip raises it, grant lowers it before handing out the
 * fragment, and setData clears it. The callbacks in flip hold a Ref to the card and stop when it
 * is gone.
 */
#include "src/lobby/summoning/ILvLobbySummonHeroCard.h"

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/tables/SmallTables.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/lobby/progression/PopupHeroInfo.h"
#include "src/lobby/progression/PopupSelectHeroSkin.h"
#include "src/lobby/summoning/PopupSummonHero.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/audio/SoundManager.h"

namespace game {

void ILvLobbySummonHeroCard::setData(PopupSummonHero* popup, const HeroAsset& hero) {
    popupSummonHero = engine::Ref<PopupSummonHero>(popup);
    // Only the address is kept, so the hero asset must outlive the card's use of it.
    heroAsset_ = &hero;
    pending_ = false;
    PopupSelectHeroSkin::showSkinPreview(heroPreviewContainer.get(), hero.id, HeroHelper::getPickedUpSkin(hero.id));
    showFace();
}

void ILvLobbySummonHeroCard::showFace() {
    const HeroAsset& hero = *heroAsset_;
    // Positive stands for the face-down side: isFaceUp tests for the opposite, and flip sets it to
    // false halfway round.
    if (nodeCardStatus) nodeCardStatus->setPositive(true);
    if (groupNew) groupNew->setActive(false);
    if (container) container->setLocalEulerAngles({0, 0, 0});
    if (iconElemental) iconElemental->setSprite(LobbySprites::load(LobbySprites::elemental(hero.elemental)));
    if (iconProfession) iconProfession->setSprite(LobbySprites::load(LobbySprites::profession(hero.profession)));
    if (bg) bg->setSprite(LobbySprites::load(LobbySprites::heroCardGrade(hero.grade)));
    if (ribbon) ribbon->setSprite(LobbySprites::load(LobbySprites::ribbonGrade(hero.grade)));
    if (textName) textName->setText(engine::Texts::get(hero.displayName));
    if (textPower) textPower->setText(display::NumberFormat::shortenAmount10K(PopupHeroInfo::computeStats(hero).power));
}

void ILvLobbySummonHeroCard::flip(std::function<void()> onComplete) {
    if (!heroAsset_) return;
    if (groupNew) groupNew->setActive(!HeroHelper::heroLevels().isOwned(heroAsset_->id));
    // Raised before the tween starts, so that a flip cut short still leaves a card that
    // grantIfPending can hand over.
    pending_ = true;
    engine::Ref<ILvLobbySummonHeroCard> self(this);
    auto turnBack = [self, onComplete = std::move(onComplete)]() mutable {
        ILvLobbySummonHeroCard* card = self.get();
        if (!card) return;
        // The side is swapped at 180 degrees, between the two halves; at 0.2 s a half, the whole
        // turn takes 0.4 s.
        if (card->nodeCardStatus) card->nodeCardStatus->setPositive(false);
        if (SoundManager* sound = SoundManager::instance()) sound->playClip(card->soundOpenNormalCard);
        engine::Tweens::doLocalRotate(card->container.get(), {0, 0, 0}, flipDuration)
            .setLink(card->gameObject())
            .onComplete([self, onComplete] {
                ILvLobbySummonHeroCard* c = self.get();
                if (!c) return;
                if (onComplete) onComplete();
                c->grant();
            });
    };
    if (!container) {
        turnBack();
        return;
    }
    engine::Tweens::doLocalRotate(container.get(), {0, 180, 0}, flipDuration).setLink(gameObject()).onComplete(std::move(turnBack));
}

void ILvLobbySummonHeroCard::grant() {
    if (!pending_ || !heroAsset_) return;
    // Cleared before the reward call, so a second call, say from a tween that ends after
    // grantIfPending, returns at the check above and grants nothing twice.
    pending_ = false;
    // The card and the count of cards turned land together.
    ProductPackageHelper::grantRewards({PackageItem{RewardType::HeroFragment, 1, heroAsset_->id}}, {},
                                       [] { SummonHelper::increasingNumberOfSummonHero(1); });
}

void ILvLobbySummonHeroCard::grantIfPending() { grant(); }

void ILvLobbySummonHeroCard::scaleTo(float value, std::function<void()> onComplete, float duration) {
    engine::Tweens::doScale(transform(), value, duration).setEase(engine::Ease::OutQuad).setLink(gameObject()).onComplete(
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void ILvLobbySummonHeroCard::onClick() {
    if (PopupSummonHero* popup = popupSummonHero.get()) popup->onCardClicked(*this);
}

}  // namespace game
