/*
 * Lets the player choose which hero leaves, plays the farewell and pays the refund. setData builds
 * a card with a release button for each party member and for the newcomer, and both click handlers
 * pass through choose, which locks the decision. The farewell is then a chain: panel, walk, reward
 * and close, where the end of one tween starts the next step and a missing piece is skipped over.
 * The refund and the stored callback wait for the Closed action. openFarewellHero shows the window
 * directly or through the popup queue.
 */
#include "src/events/claims/PopupFairwellHero.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "src/battle/hud/CardLook.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/UpwardRequests.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/claims/RefundFlight.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {

void PopupFairwellHero::setData(std::shared_ptr<RHero> hero, std::function<void()> callbackClose) {
    heroPurchasing_ = std::move(hero);
    callbackClose_ = std::move(callbackClose);
    chosen_ = false;
    heroReleased_ = nullptr;
    // The newcomer's own player comes first; the run is asked only when the hero brings none.
    player_ = heroPurchasing_ && heroPurchasing_->player ? heroPurchasing_->player : nullptr;
    if (!player_)
        if (GcQuorl* run = partner<GcQuorl>("PopupFairwellHero")) player_ = run->player();
    if (layoutSpawnListCurrentHero) TransformExtensions::clearAllChildren(layoutSpawnListCurrentHero);
    if (layoutSpawnPurchasingHero) TransformExtensions::clearAllChildren(layoutSpawnPurchasingHero);
    // These are raw pointers to buttons on the cards just cleared, so they must go as well.
    listButton.clear();
    if (player_)
        for (const auto& member : player_->listHero) {
            ILvHeroCard* card = spawnHero(member->heroAsset->grade, layoutSpawnListCurrentHero, member.get(), kPartyCardScale);
            engine::Button* button = card ? card->gameObject()->getComponentInChildren<engine::Button>(true) : nullptr;
            const int index = static_cast<int>(listButton.size());
            // A null is stored too when a card has no button, so position in listButton stays
            // equal to position in the party, which is the index the click handler uses.
            listButton.push_back(button);
            if (!button) continue;
            engine::Ref<PopupFairwellHero> self(this);
            button->onClick.addListener([self, index] {
                if (PopupFairwellHero* popup = self.get()) popup->onClickButtonRelease(index);
            });
        }
    engine::Behaviour* newcomer = nullptr;
    if (heroPurchasing_)
        newcomer = spawnHero(heroPurchasing_->heroAsset->grade, layoutSpawnPurchasingHero, heroPurchasing_.get(), kNewcomerCardScale);
    buttonReleasePurchasing = newcomer ? newcomer->gameObject()->getComponentInChildren<engine::Button>(true) : nullptr;
    if (buttonReleasePurchasing) {
        engine::Ref<PopupFairwellHero> self(this);
        buttonReleasePurchasing->onClick.addListener([self] {
            if (PopupFairwellHero* popup = self.get()) popup->onClickButtonReleasePurchasingHero();
        });
    }
}

ILvHeroCard* PopupFairwellHero::spawnHero(Grade, engine::Transform* layout, const RHero* hero, float scale) {
    ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(layout);
    if (!card) return nullptr;
    card->setData(hero, true);
    card->gameObject()->transform()->setLocalScale({scale, scale, scale});
    return card;
}

// Works from the design, not the hero, since the hero has left the party or been dropped by the
// time this is read. Before a choice it gives 0.
int PopupFairwellHero::refund() const { return heroReleased_ ? HeroHelper::getPriceDiamond(heroReleased_->grade) : 0; }

// Tests and takes the one choice in a single step: the first call returns true and disables the
// buttons, and later calls return false until setData resets chosen_.
bool PopupFairwellHero::choose() {
    if (chosen_ || isClosing() || !heroPurchasing_) return false;
    chosen_ = true;
    setReleaseButtonsInteractable(false);
    return true;
}

void PopupFairwellHero::onClickButtonRelease(int index) {
    // choose stands last because it changes state; a bad index must not use up the choice.
    if (!player_ || index < 0 || index >= static_cast<int>(player_->listHero.size()) || !choose()) return;
    RHero* leaving = player_->listHero[static_cast<std::size_t>(index)].get();
    // Read before the removal, after which the raw pointer leaving may no longer be valid.
    heroReleased_ = leaving->heroAsset;
    // Removal comes first, so that the full party has a free place when the newcomer is added.
    player_->onRemoveHero(leaving);
    player_->onPurchasedHero(std::move(heroPurchasing_));
    startFarewellPanel();
}

void PopupFairwellHero::onClickButtonReleasePurchasingHero() {
    if (!choose()) return;
    // The design is taken before the reset lets go of the hero; the refund depends on it.
    heroReleased_ = heroPurchasing_->heroAsset;
    heroPurchasing_.reset();
    startFarewellPanel();
}

void PopupFairwellHero::setReleaseButtonsInteractable(bool interactable) {
    for (engine::Button* button : listButton)
        if (button) button->setInteractable(interactable);
    if (buttonReleasePurchasing) buttonReleasePurchasing->setInteractable(interactable);
}

void PopupFairwellHero::startFarewellPanel() {
    if (text) engine::Tweens::doFade(text, 0.8f, 0.2f).setLink(gameObject());
    // Without a panel there is no tween to wait for, so the next step is called directly and the
    // chain does not stall.
    if (!panelAcceptFairwell) {
        showFigureAndWalkOff();
        return;
    }
    panelAcceptFairwell->gameObject()->setActive(true);
    // Starts from nothing so that the tween below has a size to grow from.
    panelAcceptFairwell->setLocalScale({0, 0, 0});
    engine::Ref<PopupFairwellHero> self(this);
    engine::Tweens::doScale(panelAcceptFairwell, 1, 0.2f)
        .setEase(engine::Ease::OutQuad)
        .setLink(gameObject())
        .onComplete([self] {
            if (PopupFairwellHero* popup = self.get()) popup->showFigureAndWalkOff();
        });
}

void PopupFairwellHero::showFigureAndWalkOff() {
    if (layoutHeroPreview && heroReleased_) {
        engine::GameObject* figure = engine::GameObject::createUi("HeroPreviewFigure", layoutHeroPreview);
        figure->rectTransform()->setSizeDelta({220, 220});
        auto* image = figure->addComponent<engine::Image>();
        CardLook::setPicture(image, heroReleased_->preview);
        hasFigure_ = true;
    }
    if (textReward) textReward->setText(std::to_string(refund()));
    engine::Ref<PopupFairwellHero> self(this);
    // With no figure to walk off, the reward follows at once.
    if (!hasFigure_) {
        showReward();
        return;
    }
    // Only this walk leads on to the reward. It takes 2.8 seconds, while the shift of root beside
    // it takes 1.8 and is over a second earlier.
    engine::Tweens::doLocalMoveX(layoutHeroPreview, kWalkOffX, kWalkOffSeconds)
        .setEase(engine::Ease::OutSine)
        .setLink(gameObject())
        .onComplete([self] {
            if (PopupFairwellHero* popup = self.get()) popup->showReward();
        });
    if (root) engine::Tweens::doLocalMoveX(root, kRootX, kRootSeconds).setEase(engine::Ease::OutSine).setLink(gameObject());
}

void PopupFairwellHero::showReward() {
    engine::Ref<PopupFairwellHero> self(this);
    auto close = [self] {
        if (PopupFairwellHero* popup = self.get()) popup->Close();
    };
    if (groupTalk) engine::Tweens::doScale(groupTalk, 0, 0.1f).setEase(engine::Ease::OutQuad).setLink(gameObject());
    if (textCompleteMove)
        engine::Tweens::doScale(textCompleteMove, 1, 0.2f).setEase(engine::Ease::OutQuad).setDelay(0.1f).setLink(gameObject());
    // Closing must still happen without a reward group, since the refund and the callback depend
    // on it.
    if (!groupReward) {
        close();
        return;
    }
    groupReward->gameObject()->setActive(true);
    engine::Tweens::doScale(groupReward, 1, 0.2f).setDelay(0.1f).setLink(gameObject());
    engine::Tweens::doLocalMoveX(groupReward, kRewardX, 1).setEase(engine::Ease::OutQuad).setDelay(0.1f).setLink(gameObject());
    // The sideways and downward moves run together, one even and one bouncing. This one carries
    // the close, so the window goes about 1.1 seconds after the reward appears.
    engine::Tweens::doLocalMoveY(groupReward, 0, 1)
        .setEase(engine::Ease::OutBounce)
        .setDelay(0.1f)
        .setLink(gameObject())
        .onComplete(close);
}

void PopupFairwellHero::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    if (action != PopupAction::Closed) return;
    // The party's own removal announced the leaving member already; a newcomer let go never joined.
    RefundFlight::fly(refund(), player_);
    // The exchange empties the field before the call, so the callback runs once even if it leads
    // back into this window.
    if (auto callback = std::exchange(callbackClose_, {})) callback();
}

PopupFairwellHero* CanvasGlobal::showPopupFairwellHero(std::shared_ptr<RHero> hero, std::function<void()> onComplete) {
    PopupFairwellHero* popup = showPopup<PopupFairwellHero>();
    if (popup) popup->setData(std::move(hero), std::move(onComplete));
    return popup;
}

namespace {
void diceOn() { DiceRaycastRequest::trigger(true); }
}  // namespace

// Shows the window now or lines it up behind other popups. diceOn is handed over as the close
// callback; on the direct path it is called at once when there is no canvas to show anything.
void Player::openFarewellHero(std::shared_ptr<RHero> hero, bool instantlyFairwell) {
    if (instantlyFairwell) {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupFairwellHero(hero, diceOn);
        else diceOn();
        return;
    }
    MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
    // The lambda holds its own share of hero, which keeps the newcomer alive while the runner
    // waits its turn.
    auto runner = std::make_shared<ActionRunner>([hero](ActionRunner::OnComplete done) {
        CanvasGlobal* canvas = CanvasGlobal::instance();
        Popup* popup = canvas ? canvas->showPopupFairwellHero(hero, diceOn) : nullptr;
        // done is called on closing, or immediately when no window came up, so the runner
        // completes either way.
        if (popup) popup->setOnClosedListener(done);
        else done();
    });
    // Without a queue the runner starts now, with an empty completion because nothing waits for
    // it.
    if (queue) queue->addRunnerToQueue(std::move(runner));
    else runner->start([] {});
}

}  // namespace game
