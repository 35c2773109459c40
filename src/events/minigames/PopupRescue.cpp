/*
 * Plays a timing game: an axe slides up and down a chain, and a cut made level with the red
 * segment opens a cage and frees a hero. start stores the resting poses, prepareAttempt places the
 * target, update moves the axe, and onClickButtonCut sends the attempt to succeed or fail, both of
 * which lead to the result buttons. One ad allows a retry, which restores the poses and raises
 * attempt_ so that waits from the earlier attempt do nothing. A rescued hero stays in
 * listRescuedHero until claimReward hands it to the player.
 */
#include "src/events/minigames/PopupRescue.h"

#include <algorithm>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/minigames/RunRewards.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
using engine::Ease;
using engine::Tweens;

void setScale(engine::Transform* t, float s) {
    if (t) t->setLocalScale({s, s, s});
}
// A missing transform reads as height 0.
float y(const engine::Ref<engine::RectTransform>& t) { return t ? t->anchoredPosition().y : 0.0f; }
// The popup's motions keep pace with the run's speed.
float runSpeed() { return GameHelper::timeScale() > 0 ? GameHelper::timeScale() : 1.0f; }
void hideFx(const engine::Ref<engine::RectTransform>& fx) {
    if (fx) fx->gameObject()->setActive(false);
}
}  // namespace

// Stores the poses that retry and the falling links go back to, so it has to run before any of
// them moves. Only children with a RectTransform get an entry in linkStarts_, and showFxDropChain
// counts them the same way.
void PopupRescue::start() {
    if (cageChain) cageChainStart_ = cageChain->anchoredPosition();
    if (cage) cageStart_ = cage->anchoredPosition();
    if (shadow) shadowStart_ = shadow->anchoredPosition();
    if (fxDropChain)
        for (engine::Transform* link : fxDropChain->children())
            if (engine::RectTransform* r = link->gameObject()->rectTransform()) linkStarts_.push_back(r->anchoredPosition());
    hideFx(fxCut);
    hideFx(fxDropChain);
    MiniGamePopup::start();
}

void PopupRescue::setData(std::function<void()> callback) {
    markSetUp();
    setCallBack(std::move(callback));
    prepareAttempt();
}

// Sets up one attempt, for the first try and for retry alike: the axe returns to the top and the
// red segment gets a random length and height.
void PopupRescue::prepareAttempt() {
    if (talk) scale(talk->transform(), 1, 0.5f);
    if (axe && moveTop) axe->setAnchoredPosition({axe->anchoredPosition().x, y(moveTop)});
    if (mask) {
        // The limits lie half a length above and below the segment's centre: at height 100 with
        // length 80 they are 140 and 60.
        const float length = rangeRedChainLength.random();
        mask->setSizeDelta({mask->sizeDelta().x, length});
        mask->setAnchoredPosition({mask->anchoredPosition().x, rangeRedChainLocalPositionY.random()});
        // The cut counts over the visible red segment.
        if (limitTopCanCut) limitTopCanCut->setAnchoredPosition({0, mask->anchoredPosition().y + length / 2});
        if (limitBottomCanCut) limitBottomCanCut->setAnchoredPosition({0, mask->anchoredPosition().y - length / 2});
    }
    if (redChain && whiteChain) redChain->setAnchoredPosition(whiteChain->anchoredPosition());
}

void PopupRescue::update() {
    MiniGamePopup::update();
    const float dt = runDeltaTime();
    elapsed += dt;
    if (elapsed <= kStillSeconds || isCut || !axe) return;
    engine::Vector2 at = axe->anchoredPosition();
    at.y += (isAxeMovingUp ? 1.0f : -1.0f) * axeSpeed * kUnitsPerWorldUnit * dt;
    // The axe turns only after passing a limit and its position is not clamped, so it can
    // overshoot by up to one frame's step.
    if (at.y > y(moveTop)) isAxeMovingUp = false;
    if (at.y < y(moveBottom)) isAxeMovingUp = true;
    axe->setAnchoredPosition(at);
}

bool PopupRescue::isAxeInWindow() const {
    const float at = y(axe);
    return at >= y(limitBottomCanCut) && at <= y(limitTopCanCut);
}

// Takes one press per attempt. isCut stops the axe in update, and hiding the axe leaves its
// position alone, so the window test still reads the height at the press.
void PopupRescue::onClickButtonCut() {
    if (isCut || isClosing()) return;
    showFxCut();
    if (talk) scale(talk->transform(), 0, 0.1f);
    isCut = true;
    if (buttonCut) {
        buttonCut->setInteractable(false);
        scale(buttonCut->transform(), 0, 0.1f);
    }
    if (axe) axe->gameObject()->setActive(false);
    if (isAxeInWindow()) succeed();
    else fail();
}

// Moves the cage in three steps of 0.7, 0.4 and 0.4 s, waits kOfferSeconds of run time and then
// offers the hero. Without a cage that wait begins at once.
void PopupRescue::succeed() {
    isRescued = true;
    if (nodeTextAds) nodeTextAds->setPositive(true);
    if (mask) scale(mask.get(), 0, 0.1f);
    if (whiteChain) scale(whiteChain.get(), 0, 0.1f);
    if (shadow) scale(shadow.get(), 0, 0.5f);
    showFxDropChain();
    play(cut);
    const int attempt = attempt_;
    engine::Ref<PopupRescue> self(this);
    // This runs later, from the end of the tween, so it first checks that the popup still exists,
    // is on the same attempt and is not closing.
    auto offer = [self, attempt] {
        PopupRescue* popup = self.get();
        if (!popup || popup->attempt_ != attempt || popup->isClosing()) return;
        popup->runWait(kOfferSeconds, [popup, attempt] {
            if (popup->attempt_ == attempt && !popup->isClosing()) popup->offerHero();
        });
    };
    if (!cage) {
        offer();
        return;
    }
    Tweens::sequence()
        .append(Tweens::doAnchorPosY(cage.get(), kCageDown, 0.7f).setEase(Ease::InQuad))
        .append(Tweens::doAnchorPosY(cage.get(), kCageBounce, 0.4f).setEase(Ease::OutQuad))
        .append(Tweens::doAnchorPosY(cage.get(), kCageDown, 0.4f).setEase(Ease::InQuad))
        .onComplete(offer)
        .setLink(gameObject());
}

// Restores one hero to full health, shows its card and stores it; the player receives it only in
// claimReward.
void PopupRescue::offerHero() {
    if (cage) scale(cage.get(), 0, 0.1f);
    if (Player* player = RunRewards::player()) {
        std::vector<std::shared_ptr<RHero>> offers = player->getListHeroStatusAvailable(1, nullptr);
        // The account may own no hero to offer; the cage is open all the same.
        if (!offers.empty()) {
            RHero* hero = offers.front().get();
            hero->hp = hero->maxHp;
            if (heroPreviewContainer)
                if (ILvHeroPreview* card = heroReward.instantiate(heroPreviewContainer->transform())) {
                    card->setData(hero).fadeStar();
                    offeredCard_ = card->gameObject();
                }
            listRescuedHero.push_back(std::move(offers.front()));
            play(reward);
        }
    }
    // A rescue counts here even when there was no hero to offer.
    QuestHelper::countStepForQuest(TimedRewardId::QdSuccessRescue, 1);
    AchievementHelper::increasingValue(AchievementType::RescuePrison, 1);
    if (textWinning) scale(textWinning->transform(), 1, 0.2f);
    showResultButtons(0.5f);
}

// Swings the chain and its shadow through matching moves of 1.1, 1.3, 1.3 and 0.6 s, so they stay
// together for 4.3 s, and shows the result buttons when the chain's swing ends. The losing scene
// waits separately, on the run's clock.
void PopupRescue::fail() {
    isRescued = false;
    if (nodeTextAds) nodeTextAds->setPositive(false);
    play(cutfail);
    if (mask) scale(mask.get(), 0, 0.1f);
    if (shadow) {
        shadow->setAnchoredPosition({shadow->anchoredPosition().x, -291.3214f});
        Tweens::sequence()
            .append(Tweens::doAnchorPosX(shadow.get(), -370, 1.1f).setEase(Ease::OutExpo))
            .append(Tweens::doAnchorPosX(shadow.get(), 145, 1.3f).setEase(Ease::InOutQuad))
            .append(Tweens::doAnchorPosX(shadow.get(), -95, 1.3f).setEase(Ease::InOutQuad))
            .append(Tweens::doAnchorPosX(shadow.get(), 0, 0.6f).setEase(Ease::InSine))
            .setLink(gameObject());
    }
    // The end of the swing and the wait below both compare this number, so neither can act on a
    // later attempt.
    const int attempt = attempt_;
    engine::Ref<PopupRescue> self(this);
    auto swung = [self, attempt] {
        if (PopupRescue* popup = self.get(); popup && popup->attempt_ == attempt) popup->showResultButtons(0.2f);
    };
    if (cageChain) {
        engine::Transform* t = cageChain.get();
        Tweens::sequence()
            .append(Tweens::doLocalRotate(t, {0, 0, -31.9f}, 1.1f).setEase(Ease::OutExpo))
            .append(Tweens::doLocalRotate(t, {0, 0, 12}, 1.3f).setEase(Ease::InOutQuad))
            .append(Tweens::doLocalRotate(t, {0, 0, -7}, 1.3f).setEase(Ease::InOutQuad))
            .append(Tweens::doLocalRotate(t, {0, 0, 0}, 0.6f).setEase(Ease::InSine))
            .onComplete(swung)
            .setLink(gameObject());
    } else {
        swung();
    }
    runWait(kLostSeconds, [this, attempt] {
        if (attempt_ != attempt) return;
        play(rewardFail);
        if (cageChain) Tweens::doAnchorPosY(cageChain.get(), 900, 1.5f).setEase(Ease::OutQuad).setLink(gameObject());
        if (shadow) Tweens::doScale(shadow.get(), 0.0f, 3.0f).setEase(Ease::InSine).setLink(gameObject());
        if (bgLosing) Tweens::doFade(bgLosing.get(), 0.8f, 2.0f).setEase(Ease::InSine).setLink(gameObject());
        if (textLosing) scale(textLosing->transform(), 1, 1.0f);
    });
}

// retry switches buttonAdd off, so the second result brings up only buttonClose.
void PopupRescue::showResultButtons(float seconds) {
    if (buttonClose) scale(buttonClose->transform(), 1, seconds);
    if (buttonAdd && buttonAdd->gameObject()->activeSelf()) {
        scale(buttonAdd->transform(), 1, seconds);
        if (suggest) scale(suggest->transform(), 1, 0.25f);
    }
}

// Hands the stored heroes over. A held hero with the same id is removed before the new one is
// added. Clearing the list makes a second call give nothing, and without a player the heroes are
// dropped.
void PopupRescue::claimReward() {
    Player* player = RunRewards::player();
    for (std::shared_ptr<RHero>& hero : listRescuedHero) {
        if (!player || !hero) continue;
        auto held = std::find_if(player->listHero.begin(), player->listHero.end(),
                                 [&](const auto& h) { return h->id() == hero->id(); });
        if (held != player->listHero.end()) player->onRemoveHero(held->get());
        player->checkToAddToListHero(std::move(hero), false, false);
    }
    listRescuedHero.clear();
}

void PopupRescue::onClickAdd() {
    if (adUsed_ || isClosing()) return;
    engine::Ref<PopupRescue> self(this);
    // The ad takes time, so its callback checks again that the popup is there, is not closing and
    // has not used its retry.
    AdHelper::showRewardedVideoValidated(kAdPlacement, [self] {
        if (PopupRescue* popup = self.get(); popup && !popup->isClosing() && !popup->adUsed_) popup->retry();
    }, {});
}

// Starts the second and last attempt. Raising attempt_ voids the old waits, and claimReward runs
// early so that a hero already rescued is kept. The cage, shadow and chain tweens are stopped
// before their poses are reset, or they would go on moving them.
void PopupRescue::retry() {
    adUsed_ = true;
    ++attempt_;
    claimReward();
    if (cage) Tweens::kill(cage.get());
    if (shadow) Tweens::kill(shadow.get());
    if (cageChain) Tweens::kill(cageChain.get());
    elapsed = 0;
    isAxeMovingUp = false;
    isCut = false;
    if (buttonAdd) buttonAdd->gameObject()->setActive(false);
    if (axe) axe->gameObject()->setActive(true);
    for (engine::Transform* t : {static_cast<engine::Transform*>(cage.get()), static_cast<engine::Transform*>(whiteChain.get()),
                                 static_cast<engine::Transform*>(mask.get()), static_cast<engine::Transform*>(shadow.get())})
        setScale(t, 1);
    if (buttonCut) setScale(buttonCut->transform(), 1);
    // talk returns to 0 because prepareAttempt grows it again; the result texts and buttonClose
    // stay hidden until the next result.
    for (engine::GameObject* go : {talk.get(), textWinning.get(), textLosing.get()})
        if (go) setScale(go->transform(), 0);
    if (buttonClose) setScale(buttonClose->transform(), 0);
    if (shadow) shadow->setAnchoredPosition(shadowStart_);
    if (cageChain) {
        cageChain->setAnchoredPosition(cageChainStart_);
        cageChain->setLocalEulerAngles({0, 0, 0});
    }
    if (cage) cage->setAnchoredPosition(cageStart_);
    if (bgLosing) bgLosing->setAlpha(0);
    hideFx(fxCut);
    hideFx(fxDropChain);
    prepareAttempt();
    // Cutting is enabled again only once the new target is in place.
    if (buttonCut) buttonCut->setInteractable(true);
    // Only the card goes; its hero was handed over by claimReward above.
    if (engine::GameObject* card = offeredCard_.get()) engine::Object::destroy(card);
}

// Durations are given for normal speed: 0.5 s becomes 0.25 s when the run goes at 2.
void PopupRescue::scale(engine::Transform* target, float value, float duration) {
    if (!target) return;
    Tweens::doScale(target, value, duration / runSpeed()).setEase(Ease::InSine).setLink(gameObject());
}

// A flash where the axe meets the chain: its sparks sit around it, so growing it throws them out.
void PopupRescue::showFxCut() {
    engine::RectTransform* fx = fxCut.get();
    if (!fx) return;
    fx->gameObject()->setActive(true);
    fx->setAnchoredPosition({whiteChain ? whiteChain->anchoredPosition().x : 0.0f, y(axe)});
    // A flash left from the earlier attempt is stopped before the scale is reset, or two tweens
    // would drive it.
    Tweens::kill(fx);
    setScale(fx, kCutFlashFrom);
    Tweens::doScale(fx, kCutFlashTo, kCutFlashSeconds / runSpeed()).setEase(Ease::OutQuad).setLink(gameObject());
    for (engine::Image* part : fx->gameObject()->getComponentsInChildren<engine::Image>()) {
        Tweens::kill(part);
        part->setAlpha(1);
        Tweens::doFade(part, 0, kCutFlashSeconds / runSpeed()).setEase(Ease::InQuad).setLink(gameObject());
    }
}

// The broken chain's links fall from where it broke, each with a turn and a drift of its own, and fade out.
void PopupRescue::showFxDropChain() {
    engine::RectTransform* fx = fxDropChain.get();
    if (!fx) return;
    fx->gameObject()->setActive(true);
    if (mask) fx->setAnchoredPosition({whiteChain ? whiteChain->anchoredPosition().x : 0.0f, y(mask)});
    const float seconds = kChainDropSeconds / runSpeed();
    std::size_t i = 0;
    for (engine::Transform* child : fx->children()) {
        engine::RectTransform* link = child->gameObject()->rectTransform();
        // A child without a RectTransform is skipped without raising i, which keeps i in line with
        // linkStarts_.
        if (!link || i >= linkStarts_.size()) continue;
        const engine::Vector2 from = linkStarts_[i];
        // The sides alternate, and i is raised before the drift uses it, so the first three links
        // drift by -1, +2 and -3 times kChainDrift.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        ++i;
        Tweens::kill(link);
        // On a second attempt the links still lie where they fell, so each is put back at its
        // stored place first.
        link->setAnchoredPosition(from);
        link->setLocalEulerAngles({0, 0, 0});
        Tweens::doAnchorPos(link, {from.x + side * kChainDrift * static_cast<float>(i), from.y - kChainDrop}, seconds)
            .setEase(Ease::InQuad)
            .setLink(gameObject());
        Tweens::doLocalRotate(link, {0, 0, side * kChainTurn}, seconds).setLink(gameObject());
        if (auto* picture = link->gameObject()->getComponent<engine::Image>()) {
            Tweens::kill(picture);
            picture->setAlpha(1);
            Tweens::doFade(picture, 0, seconds).setEase(Ease::InQuad).setLink(gameObject());
        }
    }
}

// Without a SoundManager the sound is skipped.
void PopupRescue::play(const SoundBuilder& sound) {
    if (SoundManager* manager = SoundManager::instance()) manager->playClip(sound);
}

PopupRescue* PopupRescue::show(std::function<void()> callback) { return openWith<PopupRescue>(std::move(callback)); }

PopupRescue* CanvasGlobal::showPopupRescue(std::function<void()> callback) {
    return PopupRescue::show(std::move(callback));
}

}  // namespace game
