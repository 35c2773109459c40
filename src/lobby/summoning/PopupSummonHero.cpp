/*
 * Deals random hero cards, turns them over and hands them out. setData starts a deal without
 * charging, so its caller pays first; payDeal covers later ones. With amount 1 the player taps
 * cards through onCardClicked, while larger amounts flip by themselves in coroutineAutoFlipCards
 * once the last card has grown in. dealing_, isBusy, isOpened and the cards' pending flags
 * together tell isSettled whether a new deal or the back key is allowed, and onDisable grants what
 * is still owed.
 */
#include "src/lobby/summoning/PopupSummonHero.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/core/utils/CommonUtils.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/resources/DiamondResource.h"
#include "src/data/tables/SmallTables.h"
#include "src/lobby/progression/PopupInfoNewHero.h"
#include "src/ui/popups/ActionRunner.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/PopupQueueMeta.h"

namespace game {
namespace {

constexpr engine::Color kAffordableColor{1, 1, 1, 1};
constexpr engine::Color kShortColor{0.95f, 0.35f, 0.30f, 1};

bool isOwned(const HeroAsset& hero) { return HeroHelper::heroLevels().isOwned(hero.id); }

}  // namespace

PopupSummonHero* PopupSummonHero::show(int amountOfCards) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupSummonHero* popup = global ? global->showPopup<PopupSummonHero>() : nullptr;
    if (popup) popup->setData(amountOfCards);
    return popup;
}

bool PopupSummonHero::payDeal(int amountOfCards) {
    // Tickets pay for the whole deal or for none of it: with 7 tickets and 10 cards the tickets
    // stay untouched and the full price is asked in diamonds.
    if (SummonHelper::getValueTicket() >= amountOfCards) {
        SummonHelper::updateTicket(-amountOfCards);
        return true;
    }
    return DiamondResource::tryToConsume(priceOf(amountOfCards));
}

Grade PopupSummonHero::drawGrade(int summonsLeft, int cardIndex) {
    // Forces the card on which the countdown runs out. With 3 summons left that is index 2, the
    // third card; the others draw from the table.
    if (summonsLeft == cardIndex + 1) return Grade::Legendary;
    return HeroHelper::summonGradeTable().getRandomObject();
}

bool PopupSummonHero::isSummonable(const HeroAsset& hero) {
    // Light and Shadow heroes join the draw only once they are owned; heroes of other elements can
    // always come up.
    if (hero.elemental == Elemental::Light || hero.elemental == Elemental::Shadow) return isOwned(hero);
    return true;
}

const HeroAsset* PopupSummonHero::drawHero(Grade grade) {
    std::vector<const HeroAsset*> all;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (isSummonable(hero)) all.push_back(&hero);
    auto ofGrade = [&all](int g) {
        return ListUtils::getRandomItemWithFilter(all, [g](const HeroAsset* hero) { return static_cast<int>(hero->grade) == g; });
    };
    // Falls back when no summonable hero has the wanted grade: first down to Common, then up from
    // just above it. Taking Common as 0, Legendary as 4 and a wanted 2, the order is 2, 1, 0, 3,
    // 4. Null is left for the case that none of these grades has a hero.
    const int wanted = static_cast<int>(grade);
    for (int g = wanted; g >= static_cast<int>(Grade::Common); --g)
        if (const HeroAsset* hero = ofGrade(g)) return hero;
    for (int g = wanted + 1; g <= static_cast<int>(Grade::Legendary); ++g)
        if (const HeroAsset* hero = ofGrade(g)) return hero;
    return nullptr;
}

void PopupSummonHero::setData(int amountOfCards) {
    amount = amountOfCards;
    isBusy = false;
    if (notificationSummonX1) notificationSummonX1->setActive(amount == 1);
    scaleGroupButton(0, kTweenSeconds);
    initDataListCard();
    updateSkipMarker();
    updateUiPrice();
}

void PopupSummonHero::initDataListCard() {
    listNewHero.clear();
    isOpened = false;
    dealing_ = true;
    // Read once for the whole deal, because the count moves only when cards are granted; drawGrade
    // adds the card's position itself.
    const int summonsLeft = SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero();
    engine::Ref<PopupSummonHero> self(this);
    for (std::size_t i = 0; i < listCard.size(); ++i) {
        ILvLobbySummonHeroCard* card = listCard[i].get();
        if (!card) continue;
        const HeroAsset* hero = drawHero(drawGrade(summonsLeft, static_cast<int>(i)));
        card->gameObject()->setActive(hero != nullptr);
        if (!hero) continue;
        const bool listed = std::find(listNewHero.begin(), listNewHero.end(), hero) != listNewHero.end();
        // An unowned hero is listed once however often it is dealt, but a Legendary is listed for
        // each copy, owned or not. Two cards of the same new Common hero give one entry, two of
        // the same Legendary give two.
        if ((!listed && !isOwned(*hero)) || hero->grade == Grade::Legendary) listNewHero.push_back(hero);
        card->setData(this, *hero);
        // Must follow setData, which clears the pending flag. In a single summon no card is marked
        // here, since the player has yet to pick one; flip marks the one that is tapped.
        if (amount > 1) card->markPaid();
        // The tweens share one duration, so the end of the last card's stands for the end of the
        // deal.
        const bool last = i + 1 == listCard.size();
        card->scaleTo(1, [self, last] {
            PopupSummonHero* popup = self.get();
            if (!popup || !last) return;
            popup->dealing_ = false;
            if (popup->amount == 1) return;
            popup->stopRoutine(popup->autoFlipRoutine_);
            popup->autoFlipRoutine_ = popup->startRoutine(coroutineAutoFlipCards(popup));
        }, kTweenSeconds);
    }
    // With no cards there is no tween to end the deal, so the flag is lowered here.
    if (listCard.empty()) dealing_ = false;
    canClickAnyCard = amount == 1;
}

void PopupSummonHero::updateSkipMarker() {
    if (skipNewHeroAnimation) skipNewHeroAnimation->setActive(SummonHelper::isSkipNewHeroAnimation());
}

void PopupSummonHero::updateUiPrice() {
    const int tickets = SummonHelper::getValueTicket();
    if (tickets >= amount) {
        if (nodeCurrency) nodeCurrency->setPositive(true);
        if (textPrice) {
            textPrice->setText(CommonUtils::FormatString(engine::Texts::get("summon.heldOfNeeded"), tickets, amount));
            textPrice->setColor(kAffordableColor);
        }
        if (buttonSummonAgain) buttonSummonAgain->setInteractable(true);
        return;
    }
    const int price = priceOf(amount);
    const int diamonds = DiamondResource::value();
    if (nodeCurrency) nodeCurrency->setPositive(false);
    if (buttonSummonAgain) buttonSummonAgain->setInteractable(diamonds >= price);
    if (textPrice) {
        textPrice->setText(CommonUtils::FormatString(engine::Texts::get("summon.diamondPrice"), display::NumberFormat::shortenAmount10K(diamonds),
                                                     price));
        textPrice->setColor(diamonds >= price ? kAffordableColor : kShortColor);
    }
}

void PopupSummonHero::scaleGroupButton(float value, float duration) {
    if (!groupButton) return;
    // Both tweens carry the group as their id, so an earlier one is stopped first and cannot pull
    // the scale towards its own target.
    engine::Tweens::kill(groupButton.get());
    engine::Tweens::doScale(groupButton.get(), value, duration).setEase(engine::Ease::OutQuad).setId(groupButton.get()).setLink(gameObject());
}

void PopupSummonHero::onClickSummonAgain() {
    // The settled test comes first, so a click during a running deal costs nothing.
    if (!isSettled() || !payDeal(amount)) return;
    updateUiPrice();
    scaleGroupButton(0, kTweenSeconds);
    // Raised before the cards shrink, so isSettled refuses a second click, and with it a second
    // payment, until the new cards have grown in.
    dealing_ = true;
    canClickAnyCard = false;
    engine::Ref<PopupSummonHero> self(this);
    std::vector<ILvLobbySummonHeroCard*> shown;
    for (const engine::Ref<ILvLobbySummonHeroCard>& ref : listCard)
        if (ILvLobbySummonHeroCard* card = ref.get(); card && card->gameObject()->activeSelf()) shown.push_back(card);
    if (shown.empty()) {
        initDataListCard();
        return;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool last = i + 1 == shown.size();
        // Only the last card's callback starts the new deal; if each card did, the deal would be
        // drawn again for every one of them.
        shown[i]->scaleTo(0, [self, last] {
            if (PopupSummonHero* popup = self.get(); popup && last) popup->initDataListCard();
        }, kTweenSeconds);
    }
}

void PopupSummonHero::onClickSkipNewHeroAnimation() {
    SummonHelper::setSkipNewHeroAnimation();
    updateSkipMarker();
}

void PopupSummonHero::onCardClicked(ILvLobbySummonHeroCard& card) {
    if (!canClickAnyCard || isBusy || dealing_ || !card.heroAsset()) return;
    isBusy = true;
    // At 1 the next summon has to be the Legendary, so whichever card was tapped gets a Legendary
    // hero before it turns. The value is read at the tap, as earlier taps on the same deal have
    // moved it.
    if (SummonHelper::getNumberOfSummonHeroRemainToReceiveLegendaryHero() == 1) {
        if (const HeroAsset* legendary = HeroHelper::getRandomHeroAssetWithGrade(Grade::Legendary)) card.setData(this, *legendary);
    }
    // The first card of a deal is already paid for, by the caller or by onClickSummonAgain. Each
    // further tap on the same deal pays for one more card: three taps make two payments here.
    if (isOpened && !payDeal(1)) {
        isBusy = false;
        return;
    }
    isOpened = true;
    updateUiPrice();
    const HeroAsset* hero = card.heroAsset();
    // Taken before the flip, so that onCardOpened judges the hero by the state before this card
    // was granted.
    const bool wasOwned = isOwned(*hero);
    engine::Ref<PopupSummonHero> self(this);
    card.flip([self, hero, wasOwned] {
        if (PopupSummonHero* popup = self.get()) popup->onCardOpened(*hero, wasOwned);
    });
}

void PopupSummonHero::onCardOpened(const HeroAsset& hero, bool wasOwned) {
    engine::Ref<PopupSummonHero> self(this);
    auto release = [self] {
        if (PopupSummonHero* popup = self.get()) {
            popup->scaleGroupButton(1, kTweenSeconds);
            popup->isBusy = false;
        }
    };
    // An owned hero below Legendary goes straight on, while an owned Legendary still gets its
    // window unless the skip setting is on.
    if (SummonHelper::isSkipNewHeroAnimation() || (wasOwned && hero.grade != Grade::Legendary)) {
        release();
        return;
    }
    presentNewHero(hero, release);
}

void PopupSummonHero::presentNewHero(const HeroAsset& hero, std::function<void()> done) {
    // The lambda can run later from the queue, so it keeps the asset's address rather than a
    // reference to this parameter; the asset must still exist then.
    const HeroAsset* shown = &hero;
    auto open = [shown, done](ActionRunner::OnComplete onComplete) {
        PopupInfoNewHero* popup = PopupInfoNewHero::show(*shown);
        auto finish = [done, onComplete] {
            if (done) done();
            if (onComplete) onComplete();
        };
        // A window that could not be shown finishes at once; otherwise neither the queue nor the
        // routine waiting on isBusy would hear that this hero is done.
        if (popup)
            popup->setOnClosedListener(finish);
        else
            finish();
    };
    if (PopupQueueMeta* queue = PopupQueueMeta::instance())
        queue->addToQueue(std::make_shared<ActionRunner>(open));
    else
        open(nullptr);
}

engine::Routine PopupSummonHero::coroutineAutoFlipCards(PopupSummonHero* self) {
    co_await engine::seconds(kAutoFlipDelay);
    for (const engine::Ref<ILvLobbySummonHeroCard>& ref : self->listCard) {
        ILvLobbySummonHeroCard* card = ref.get();
        if (!card || !card->gameObject()->activeSelf()) continue;
        // No callback is passed: new heroes are presented together after the flips, not card by
        // card.
        card->flip(nullptr);
        co_await engine::seconds(kFlipInterval);
    }
    co_await engine::seconds(kAfterFlipsWait);
    // A card's flag falls when it is granted, so the hero windows wait until the whole deal has
    // been handed over.
    co_await engine::until([self] {
        return std::none_of(self->listCard.begin(), self->listCard.end(), [](const engine::Ref<ILvLobbySummonHeroCard>& ref) {
            return ref.get() && ref.get()->isPending();
        });
    });
    if (!SummonHelper::isSkipNewHeroAnimation()) {
        self->isBusy = false;
        // A copy, because a setData call during one of the waits below would clear listNewHero
        // under the loop.
        const std::vector<const HeroAsset*> heroes = self->listNewHero;
        for (const HeroAsset* hero : heroes) {
            // Set before presentNewHero, which may call done at once. Set afterwards, it would
            // overwrite that false and the wait below would not end.
            self->isBusy = true;
            engine::Ref<PopupSummonHero> ref(self);
            self->presentNewHero(*hero, [ref] {
                if (PopupSummonHero* popup = ref.get()) popup->isBusy = false;
            });
            co_await engine::whileTrue([self] { return self->isBusy; });
        }
    }
    self->scaleGroupButton(1, kTweenSeconds);
}

bool PopupSummonHero::isSettled() const {
    if (dealing_ || isBusy) return false;
    if (amount == 1) return isOpened;
    // A larger deal is settled when no visible card is pending and the routine has ended. The
    // routine counts too, because isBusy drops for a moment between two hero windows.
    return std::none_of(listCard.begin(), listCard.end(), [](const engine::Ref<ILvLobbySummonHeroCard>& ref) {
        return ref.get() && ref.get()->gameObject()->activeSelf() && ref.get()->isPending();
    }) && !autoFlipRoutine_.isRunning();
}

bool PopupSummonHero::onBackPress() {
    if (!isSettled()) return false;
    return Popup::onBackPress();
}

void PopupSummonHero::onDisable() {
    // A deal paid for but not fully opened still hands over its cards.
    if (amount == 1 && !isOpened && !listCard.empty()) {
        // A single summon that closes before any tap still owes one card, so the first one in the
        // list is taken. Marking it paid lets the loop below grant it, and isOpened keeps a second
        // disable from giving another.
        if (ILvLobbySummonHeroCard* first = listCard.front().get(); first && first->heroAsset()) {
            first->markPaid();
            isOpened = true;
        }
    }
    for (const engine::Ref<ILvLobbySummonHeroCard>& ref : listCard)
        if (ILvLobbySummonHeroCard* card = ref.get()) card->grantIfPending();
    Popup::onDisable();
}

PopupSummonHero* CanvasGlobal::showPopupSummonHero(int amount) { return PopupSummonHero::show(amount); }

}  // namespace game
