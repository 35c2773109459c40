/*
 * Runs a gamble for a hero grade, paid for in the run's diamonds. setData locks the buttons and
 * starts a routine that flashes the backgrounds, draws a starting grade with its success rate, and
 * then sets ready_, which update and the two gamble handlers test before they act. OnClickGradeUp
 * may be repeated to raise the grade; OnClickSummon ends the gamble and queues the pick list for
 * the grade reached. The opener's callback goes on to the pick list after a summon; otherwise it
 * runs when this window has closed.
 */
#include "src/events/shops/PopupSummonMercenary.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/shops/PopupSelectSummonMercenary.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/MetaPopupQueueIngame.h"

namespace game {
namespace {

// Serves as the flashing order and as the set of grades that have a background; the routine's % 4
// must match its length.
constexpr Grade kCycle[] = {Grade::Legendary, Grade::Common, Grade::Rare, Grade::Epic};

engine::Color successColour(Grade grade) {
    switch (grade) {
        case Grade::Rare: return {0.2745f, 0.5490f, 0.9020f, 1};
        case Grade::Epic: return {1, 0, 1, 1};
        default: return {1, 0.9216f, 0.0157f, 1};
    }
}

}  // namespace

PopupSummonMercenary* PopupSummonMercenary::show(std::function<void()> callback) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupSummonMercenary* popup = canvas ? canvas->showPopup<PopupSummonMercenary>() : nullptr;
    if (popup) popup->setData(std::move(callback));
    return popup;
}

Player* PopupSummonMercenary::runPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    GcQuorl* run = partner<GcQuorl>("PopupSummonMercenary");
    return run ? run->player() : nullptr;
}

void PopupSummonMercenary::setData(std::function<void()> callback_) {
    callback = std::move(callback_);
    ready_ = false;
    if (buttonUpGrade) {
        buttonUpGrade->setInteractable(false);
        // An earlier showing may have hidden the button on reaching Legendary, so it is made
        // visible again but stays locked until the routine is done.
        buttonUpGrade->gameObject()->setActive(true);
    }
    if (buttonSummon) buttonSummon->setInteractable(false);
    if (textFail) textFail->transform()->setLocalScale({0, 0, 1});
    if (textSuccess) textSuccess->transform()->setLocalScale({0, 0, 1});
    startRoutine(initBackgoundGrade(this));
}

engine::GameObject* PopupSummonMercenary::background(Grade grade) const {
    switch (grade) {
        case Grade::Common: return bg_silver.get();
        case Grade::Rare: return bg_blue.get();
        case Grade::Epic: return bg_puple.get();
        case Grade::Legendary: return bg_gold.get();
        default: return nullptr;
    }
}

void PopupSummonMercenary::showOnly(Grade grade) {
    for (Grade g : kCycle)
        if (engine::GameObject* bg = background(g)) bg->setActive(g == grade);
}

// The rate is a fraction shown as a whole percentage, with the rest cut off: 0.255 gives 25.
void PopupSummonMercenary::showRate() {
    if (textGrade)
        textGrade->setText(CommonUtils::FormatString(engine::Texts::get("offers.summon.rate"),
                                                     static_cast<int>(mercenaryData.currentSuccessRate * 100)));
}

engine::Routine PopupSummonMercenary::initBackgoundGrade(PopupSummonMercenary* self) {
    for (int i = 0; i < kCycleSteps; ++i) {
        self->showOnly(kCycle[i % 4]);
        co_await engine::seconds(kCycleStepSeconds);
    }
    self->listGradeCandidate = {Grade::Rare, Grade::Epic};
    self->mercenaryData.currentGrade = ListUtils::sampleOne(self->listGradeCandidate);
    // at throws for a missing key, so the rate map needs an entry for both candidate grades.
    self->mercenaryData.currentSuccessRate = self->mapSuccessRate.at(self->mercenaryData.currentGrade);
    self->showOnly(self->mercenaryData.currentGrade);
    if (engine::GameObject* bg = self->background(self->mercenaryData.currentGrade)) {
        bg->transform()->setLocalScale({0.9f, 0.9f, 1});
        engine::Sequence grow = engine::Tweens::sequence();
        grow.append(engine::Tweens::doScale(bg->transform(), 1.09f, 0.12f).setEase(engine::Ease::OutBack));
        grow.append(engine::Tweens::doScale(bg->transform(), 1.0f, 0.15f).setEase(engine::Ease::InSine));
        grow.setLink(bg);
        // Waiting here keeps both buttons locked until the background has settled.
        co_await grow;
    }
    if (self->buttonUpGrade) self->buttonUpGrade->setInteractable(true);
    if (self->textGrade) engine::Tweens::doScale(self->textGrade->transform(), 1.0f, 0.08f);
    self->showRate();
    if (self->buttonSummon) self->buttonSummon->setInteractable(true);
    self->ready_ = true;
}

void PopupSummonMercenary::update() {
    Player* player = runPlayer();
    // This only turns the button off, once the diamonds no longer cover the next try; turning it
    // on is left to the opening routine.
    if (ready_ && buttonUpGrade && player && player->currencyDiamondInt() - upgradeCost < 0) buttonUpGrade->setInteractable(false);
}

void PopupSummonMercenary::popWord(engine::Text* word, float scaleSeconds) {
    if (!word) return;
    engine::Transform* t = word->transform();
    // A quick second click may find the word still moving, so the old animation is stopped, and
    // position and scale go back to the start before a new one begins.
    engine::Tweens::kill(t);
    t->setLocalPosition({0, 0, 0});
    t->setLocalScale({0, 0, 1});
    engine::Sequence pop = engine::Tweens::sequence();
    pop.append(engine::Tweens::doScale(t, 1.0f, scaleSeconds).setEase(engine::Ease::OutBack));
    // The rise runs beside the growth; after the pause the word shrinks away, ready for the next
    // pop.
    pop.join(engine::Tweens::doLocalMoveY(t, kWordRiseY, 0.5f));
    pop.appendInterval(0.5f);
    pop.append(engine::Tweens::doScale(t, 0.0f, scaleSeconds).setEase(engine::Ease::InBack));
    pop.setLink(word->gameObject());
}

void PopupSummonMercenary::OnClickGradeUp() {
    Player* player = runPlayer();
    if (!ready_ || !player || mercenaryData.currentGrade >= Grade::Legendary) return;
    if (player->currencyDiamondInt() < upgradeCost) return;
    const float r = engine::Random::value();
    if (r <= chanceOf(mercenaryData.currentSuccessRate)) {
        const Grade old = mercenaryData.currentGrade;
        // Counts on the grades having consecutive values in ascending order, so that Rare goes to
        // Epic and Epic to Legendary.
        mercenaryData.currentGrade = static_cast<Grade>(static_cast<int>(old) + 1);
        if (old == Grade::Epic && buttonUpGrade) buttonUpGrade->gameObject()->setActive(false);
        // The new grade starts from its own base rate, dropping what failures had added. A grade
        // without an entry keeps the old rate.
        if (auto base = mapSuccessRate.find(mercenaryData.currentGrade); base != mapSuccessRate.end())
            mercenaryData.currentSuccessRate = base->second;
        if (engine::GameObject* oldBg = background(old)) {
            engine::Tweens::doScale(oldBg->transform(), 1.2f, 0.2f).setEase(engine::Ease::InBack).setLink(oldBg);
            oldBg->setActive(false);
        }
        if (engine::GameObject* newBg = background(mercenaryData.currentGrade)) newBg->setActive(true);
        if (textSuccess) textSuccess->setColor(successColour(mercenaryData.currentGrade));
        popWord(textSuccess.get(), 0.1f);
    } else {
        // A failure keeps the grade and raises the rate for the next try, capped at 1.
        mercenaryData.currentSuccessRate = std::min(1.0f, mercenaryData.currentSuccessRate + kRateStep);
        popWord(textFail.get(), 0.2f);
    }
    showRate();
    // The price is due for success and failure alike; the test before the roll made sure it can be
    // paid.
    player->updateGem(static_cast<float>(-upgradeCost), true);
}

void PopupSummonMercenary::OnClickSummon() {
    if (!ready_) return;
    ready_ = false;
    std::vector<const HeroAsset*> heroes;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (hero.grade == mercenaryData.currentGrade) heroes.push_back(&hero);
    // Moved out before Close, so the Closed handler here finds no callback and the pick list
    // becomes the one to run it.
    std::function<void()> onPicked = std::move(callback);
    callback = nullptr;
    Close();
    if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
        queue->addPopupToQueue([heroes, onPicked]() -> Popup* {
            return PopupSelectSummonMercenary::show(heroes, onPicked);
        }, false);
}

void PopupSummonMercenary::OnClickButtonClose() { Close(); }

void PopupSummonMercenary::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !callback) return;
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

PopupSummonMercenary* CanvasGlobal::showPopupSummonMercenary(std::function<void()> action) {
    return PopupSummonMercenary::show(std::move(action));
}

}  // namespace game
