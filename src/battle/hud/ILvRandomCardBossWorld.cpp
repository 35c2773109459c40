/*
 * Takes one reward card through its steps: onClick spends the pick and turns the card, open resets
 * the angle and flashes, and revealCard hides the face-down picture and spawns the hero or magic
 * card. Tween completions chain the steps, and each looks the card up again through a Ref, so a
 * card destroyed midway ends the chain. What setData stored is turned into a view only at the
 * reveal.
 */
#include "src/battle/hud/ILvRandomCardBossWorld.h"

#include "engine/tween/Tweens.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/ResourcePaths.h"

namespace game {

void ILvRandomCardBossWorld::setData(std::shared_ptr<RHero> rHero, std::optional<MagicCardBuffEntry> cardStarHolder) {
    rHero_ = std::move(rHero);
    cardStarHolder_ = cardStarHolder;
    isOpened_ = false;
}

void ILvRandomCardBossWorld::onClick() {
    // An unset count function is treated as no picks left, so the card stays shut until it has
    // been handed one.
    if (isOpened_ || !countCardCanPick || countCardCanPick() <= 0) return;
    // Marked before the pick is spent and the turn begins, so a second tap during the 0.3 s turn
    // stops at the test above.
    isOpened_ = true;
    if (updateCountCardRewarCanPick) updateCountCardRewarCanPick(-1);
    engine::Ref<ILvRandomCardBossWorld> self(this);
    engine::Tweens::doLocalRotate(transform(), {0, 180, 0}, kTurnSeconds)
        .setLink(gameObject())
        .onComplete([self] {
            if (ILvRandomCardBossWorld* card = self.get()) card->open();
        });
    // Sent when the turn starts, not when it ends: the pick is already spent, but the card is not
    // revealed yet.
    EventManager::TriggerEvent(OnClickCardRewardBossWorld{});
}

void ILvRandomCardBossWorld::open() {
    engine::Tweens::kill(transform());
    // Takes back the 180 degree turn, or whatever the card shows next would be seen from behind.
    transform()->setLocalEulerAngles({0, 0, 0});
    engine::Ref<ILvRandomCardBossWorld> self(this);
    auto reveal = [self] {
        if (ILvRandomCardBossWorld* card = self.get()) card->revealCard();
    };
    // Two loops of 0.15 s scale the container to 1.5 and back. The flash fades in the first of
    // them, so the reveal comes at the peak of the pulse.
    if (engine::Transform* container = cardContainer.get())
        engine::Tweens::doScale(container, 1.5f, kFlashSeconds).setEase(engine::Ease::OutQuad).setLoops(2, engine::LoopType::Yoyo).setLink(gameObject());
    engine::Image* flash = frame_fade.get();
    // With no flash to wait for, the reveal happens at once.
    if (!flash) {
        reveal();
        return;
    }
    flash->setAlpha(1);
    engine::Tweens::doFade(flash, 0, kFlashSeconds).setEase(engine::Ease::OutQuad).setLink(gameObject()).onComplete(reveal);
}

void ILvRandomCardBossWorld::revealCard() {
    if (faceDownCard) faceDownCard->gameObject()->setActive(false);
    spawnRevealedCard();
}

void ILvRandomCardBossWorld::spawnRevealedCard() {
    engine::Transform* parent = cardContainer.get();
    engine::Behaviour* view = nullptr;
    // A hero takes precedence when both are set; with neither, nothing is spawned.
    if (rHero_) {
        if (ILvHeroCard* card = ResourcePaths::getHeroCardTemplate<ILvHeroCard>().instantiate(parent)) {
            card->setData(rHero_.get(), true);
            view = card;
        }
    } else if (cardStarHolder_) {
        if (ILvMagicCard* card = ResourcePaths::getMagicCardTemplate<ILvMagicCard>().instantiate(parent)) {
            card->setData(*cardStarHolder_, true, true);
            view = card;
        }
    }
    if (!view) return;
    view->transform()->setLocalScale({0.8f, 0.8f, 0.8f});
    revealed_ = view->gameObject();
}

}  // namespace game
