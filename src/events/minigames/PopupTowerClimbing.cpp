/*
 * Runs the tower from listClimber, where each climber carries its stage, counted from 1 for the
 * ground up to placeCount() for the top. Summons, the ad and sacrifices add climbers through
 * spawnClimbers; a jump ends in landed or fell, which update the list and the points. Jumps run
 * over several waits, so their callbacks hold a Ref and look the climber up again. updateUI
 * recounts arrivals from the list, and claimReward relies on that count when the window closes.
 */
#include "src/events/minigames/PopupTowerClimbing.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GameHelper.h"
#include "src/core/utils/CommonUtils.h"
#include "src/events/minigames/MiniGameCanvas.h"
#include "src/events/minigames/RunRewards.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

namespace {
// Passed as the callback with each reward queued in claimReward; without a dice instance it does
// nothing.
void dieOn() {
    if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(true);
}
std::string text(std::string_view key) { return engine::Texts::get(key); }
}  // namespace

void PopupTowerClimbing::setData() {
    markSetUp();
    updateUI();
    // Each trampoline is configured from its position in the list and the number of stages, so the
    // stage containers must be filled before this runs.
    for (std::size_t i = 0; i < listTrampoline.size(); ++i)
        if (ILvTrampoline* t = listTrampoline[i].get()) t->setData(static_cast<int>(i), placeCount());
    if (panelInfo) panelInfo->setActive(false);
}

// Derives everything shown from points and listClimber, so it has to be called after a change to
// either. Climbers in the air still count on the stage they left until place moves them.
void PopupTowerClimbing::updateUI() {
    const std::string shown = CommonUtils::FormatString("{0}", points);
    if (textPrice) textPrice->setText(shown + text("minigame.tower.points"));
    if (textCurrency) textCurrency->setText(shown);
    arrivedCount = static_cast<int>(std::count_if(listClimber.begin(), listClimber.end(), [this](const auto& c) {
        return c && c->currentStage == placeCount();
    }));
    if (textAmountCharArrivedCamp)
        textAmountCharArrivedCamp->setText(
            CommonUtils::FormatString(text("minigame.tower.arrived"), arrivedCount, MAX_CHARACTER_ARRIVED));
    // The same threshold as MAX_CHARACTER_ARRIVED: the reward node turns positive with the fifth
    // arrival.
    if (itemNodeReward) itemNodeReward->setPositive(arrivedCount > 4);
    for (const auto& trampoline : listTrampoline) {
        if (!trampoline) continue;
        const bool glow = std::any_of(listClimber.begin(), listClimber.end(), [&](const auto& c) {
            return c && c->currentStage == trampoline->stage;
        });
        trampoline->setActiveMarkerGlow(glow);
    }
}

void PopupTowerClimbing::onClickButtonSummon() {
    if (isClosing()) return;
    if (points < SUMMON_PRICE) {
        RunRewards::toast("minigame.tower.notEnough", 1.5f);
        return;
    }
    // The 120 starting points pay for six summons at 20 each; bonus landings can add more. The new
    // total is shown by the updateUI call in spawnClimbers.
    points -= SUMMON_PRICE;
    spawnClimbers(1);
}

void PopupTowerClimbing::spawnClimbers(int count) {
    Player* player = RunRewards::player();
    if (!player || listContainerCharStanding.empty() || !listContainerCharStanding[0]) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::createUi("Climber", listContainerCharStanding[0].get());
        auto* climber = go->addComponent<CharacterClimbing>();
        climber->heroContainer = go;
        climber->setData(player->listHero);
        // New climbers start on stage 1, shifted sideways by up to 200 units with the default
        // range of -0.2 to 0.2.
        place(*climber, 1, minMaxPosX.random() * 1000);
        listClimber.emplace_back(climber);
    }
    updateUI();
}

// Stages count from 1 and containers from 0, so stage must lie between 1 and placeCount(). The
// stage is set even when its container is null; only the move is skipped then.
void PopupTowerClimbing::place(CharacterClimbing& climber, int stage, float shift) {
    climber.setStage(stage);
    engine::RectTransform* standing = listContainerCharStanding[static_cast<std::size_t>(stage - 1)].get();
    if (!standing) return;
    climber.transform()->setParent(standing, false);
    climber.gameObject()->rectTransform()->setAnchoredPosition({shift, 0});
}

void PopupTowerClimbing::onClickButtonAds() {
    if (!buttonAds || !buttonAds->gameObject()->activeSelf() || isClosing()) return;
    // Hidden before the ad starts, so the offer cannot be taken twice while it runs; success
    // leaves it hidden.
    buttonAds->gameObject()->setActive(false);
    // The window may be gone or closing when the ad reports back, so both callbacks go through
    // this Ref instead of a raw pointer.
    engine::Ref<PopupTowerClimbing> self(this);
    AdHelper::showRewardedVideoValidated(
        kAdPlacement,
        [self] {
            if (PopupTowerClimbing* p = self.get(); p && !p->isClosing()) p->spawnClimbers(kAdClimbers);
        },
        // A failed ad leaves the offer standing.
        [self] {
            if (PopupTowerClimbing* p = self.get(); p && p->buttonAds) p->buttonAds->gameObject()->setActive(true);
        });
}

void PopupTowerClimbing::onClickTrampoline(int index) {
    if (index < 0 || index >= static_cast<int>(listTrampoline.size())) return;
    ILvTrampoline* trampoline = listTrampoline[static_cast<std::size_t>(index)].get();
    if (!trampoline) return;
    // Remembered for onClickButtonJump, which takes no index of its own.
    selectedTrampoline = trampoline;
    if (panelInfo) {
        panelInfo->setActive(true);
        panelInfo->transform()->setLocalScale({0, 0, 0});
        engine::Tweens::doScale(panelInfo->transform(), 1.0f, 0.1f).setLink(gameObject());
    }
    // Adding 0.5 before the cast rounds to the nearest percent: 0.625 becomes 63, not 62.
    if (textRate)
        textRate->setText(CommonUtils::FormatString(text("minigame.tower.rate"),
                                                    static_cast<int>(trampoline->rateSuccess * 100 + 0.5f)));
    if (textStage) textStage->setText(trampoline->actionData.getDescription());
}

void PopupTowerClimbing::onClickButtonJump() {
    if (panelInfo) panelInfo->setActive(false);
    ILvTrampoline* trampoline = selectedTrampoline.get();
    if (!trampoline || isClosing()) return;
    // List order is summoning order, so the earliest summoned climber that stands on this stage
    // and is not in the air goes first, one per press.
    for (const auto& ref : listClimber) {
        CharacterClimbing* climber = ref.get();
        if (climber && !climber->isJumping && climber->currentStage == trampoline->stage) {
            jump(climber, trampoline);
            return;
        }
    }
}

void PopupTowerClimbing::jump(CharacterClimbing* climber, ILvTrampoline* trampoline) {
    // Keeps this climber from being picked again during the waits. landed clears the flag; a
    // failed climber leaves the list instead.
    climber->isJumping = true;
    const TrampolineType type = trampoline->actionData.type;
    const int target = trampoline->stagesCanJump;
    // The outcome, type and target are fixed now, so the callbacks need nothing from the
    // trampoline later. With a rate of 0.6, a draw of 0.4 succeeds and 0.7 fails.
    const bool success = engine::Random::value() < trampoline->rateSuccess;
    engine::Ref<CharacterClimbing> ref(climber);
    engine::Tweens::doLocalMoveY(climber->transform(), 60, kOntoSeconds).setLink(climber->gameObject());
    runWait(kOntoSeconds, [this, ref, type, target, success] {
        CharacterClimbing* c = ref.get();
        if (!c) return;
        if (!success) {
            fell(ref);
            return;
        }
        // With the default range, the landing spot varies by up to 60 units on the top stage and
        // 140 on the others.
        const float shift = minMaxPosX.random() * (target == placeCount() ? 3.0f : 7.0f) * 100;
        place(*c, c->currentStage, c->gameObject()->rectTransform()->anchoredPosition().x);
        runWait(kUpSeconds, [this, ref, type, target, shift] {
            if (CharacterClimbing* up = ref.get()) {
                place(*up, target, shift);
                landed(ref, type, target);
            }
        });
    });
}

// The caller must have checked that ref is alive, since it is used here without a test.
void PopupTowerClimbing::landed(engine::Ref<CharacterClimbing> ref, TrampolineType type, int target) {
    CharacterClimbing* climber = ref.get();
    climber->isJumping = false;
    if (type == TrampolineType::Sacrifice) {
        // Taken off the list before the spawn and the recount, because place has already put it on
        // the target stage, where it could count as an arrival.
        removeClimber(climber);
        engine::Tweens::doScale(climber->transform(), 0.0f, kShrinkSeconds).setLink(climber->gameObject());
        runWait(kShrinkSeconds, [ref] {
            if (CharacterClimbing* gone = ref.get()) engine::Object::destroy(gone->gameObject());
        });
        spawnClimbers(kSacrificeClimbers);
    } else {
        if (type == TrampolineType::JumpNBonus) points += kBonusPoints;
        climber->setStage(target);
    }
    updateUI();
}

void PopupTowerClimbing::fell(engine::Ref<CharacterClimbing> ref) {
    CharacterClimbing* climber = ref.get();
    // Dropped from the list at once, so a falling climber is neither counted nor thrown, while its
    // object lives on until the slide ends.
    removeClimber(climber);
    engine::Transform* t = climber->transform();
    engine::Tweens::doLocalMoveX(t, t->localPosition().x + 500, kFallSeconds).setLink(climber->gameObject());
    runWait(kFallSeconds, [this, ref] {
        if (CharacterClimbing* c = ref.get()) engine::Object::destroy(c->gameObject());
        updateUI();
    });
    updateUI();
}

// Only forgets the climber, and clears out dead refs on the way; destroying the object is left to
// the callers' delayed callbacks.
void PopupTowerClimbing::removeClimber(CharacterClimbing* climber) {
    std::erase_if(listClimber, [climber](const auto& ref) { return !ref || ref.get() == climber; });
}

void PopupTowerClimbing::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed) {
        if (buttonSummon) buttonSummon->setInteractable(false);
        if (buttonClose) buttonClose->setInteractable(false);
    }
    MiniGamePopup::onPopupAction(action);
}

void PopupTowerClimbing::claimReward() {
    if (rewarded_) return;
    // Set before anything is queued, so repeated calls hand out nothing more.
    rewarded_ = true;
    updateUI();
    const int a = arrivedCount;
    // Three arrivals queue a chest reward of 3, five queue only the hero card, and seven queue the
    // card plus a chest reward of 2. With none, nothing is queued.
    if (a >= 1 && a <= 4) MiniGameCanvas::queueTreasure2(dieOn, a, false);
    if (a >= MAX_CHARACTER_ARRIVED) {
        MiniGameCanvas::queueClaimHeroCard(1, &GameHelper::summonRateTower(), dieOn);
        if (a > MAX_CHARACTER_ARRIVED) MiniGameCanvas::queueTreasure2(dieOn, a - MAX_CHARACTER_ARRIVED, false);
    }
}

void PopupTowerClimbing::showRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 1.0f, 0.1f).setEase(engine::Ease::OutBack).setLink(gameObject());
}

// The panel is scaled to zero but stays active, so showRule only has to scale it up again.
void PopupTowerClimbing::hideRule() {
    if (panelRule) engine::Tweens::doScale(panelRule->transform(), 0.0f, 0.1f).setEase(engine::Ease::InBack).setLink(gameObject());
}

PopupTowerClimbing* PopupTowerClimbing::show() { return openWith<PopupTowerClimbing>(); }

PopupTowerClimbing* CanvasGlobal::showPopupTowerClimbing() { return PopupTowerClimbing::show(); }

}  // namespace game
