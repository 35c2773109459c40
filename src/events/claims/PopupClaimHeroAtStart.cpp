/*
 * Deals heroes as cards, lets the player claim them, draw again or exchange one, and hands the
 * outcome to the player object. Open resets the state, fills both rows and starts a frame-driven
 * routine that ends by turning the cards; the last card to open brings the buttons. A swap goes
 * through resetData, which cuts that routine short, deals again and turns the new cards after a
 * delay. Claiming and the try-out reward both set claimed_ before claimDeal closes the window. The
 * delayed and ad callbacks arrive later, so they test claimed_ again before acting.
 */
#include "src/events/claims/PopupClaimHeroAtStart.h"

#include "engine/resources/TextTable.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

// PlayerMain wins over the run's own player. The result can be null, and it is looked up at each
// use instead of being kept in a field.
Player* PopupClaimHeroAtStart::runPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    GcQuorl* run = partner<GcQuorl>("PopupClaimHeroAtStart");
    return run ? run->player() : nullptr;
}

void PopupClaimHeroAtStart::setData(std::function<void()> callback_) { callback = std::move(callback_); }

void PopupClaimHeroAtStart::Open() {
    Popup::Open();
    // A reopened window can still have its last opening under way; without this stop two routines
    // would drive the same texts and rows.
    if (introPlaying_) stopRoutine(intro_);
    introPlaying_ = true;
    claimed_ = false;
    swapLeft_ = MAX_COUNT_SWAP;
    Player* player = runPlayer();
    // Must be set before spawnHeroTest, which can only turn it off again.
    showsTest_ = player && player->checkIsFirstGame();
    if (textTitle) textTitle->setText(engine::Texts::get("party.claimStart.title"));
    if (textDescription) textDescription->setText(engine::Texts::get("party.claimStart.description"));
    hideButtons();
    for (engine::Text* text : {textTitle.get(), textDescription.get(), textHeroTest.get()})
        if (text) text->setAlpha(0);
    // Only x changes, to 2000, so each row keeps the height it has.
    for (engine::RectTransform* row : {layout.get(), containerTestHero.get()})
        if (row) row->setAnchoredPosition({layoutStartX, row->anchoredPosition().y});
    if (containerTestHero) containerTestHero->gameObject()->setActive(true);
    spawnHeroCards();
    spawnHeroTest();
    placeRows(player && player->checkIsFirstGame());
    playIntro();
}

void PopupClaimHeroAtStart::placeRows(bool playedBefore) {
    engine::Transform* pieces[] = {layout.get() ? layout->transform() : nullptr,
                                   textTitle.get() ? textTitle->transform() : nullptr,
                                   textDescription.get() ? textDescription->transform() : nullptr};
    // Index i runs through pieces, templateY_ and this table together, so all three must keep the
    // order layout, title, description.
    constexpr float kFirstRunY[] = {kFirstRunLayoutY, kFirstRunTitleY, kFirstRunDescriptionY};
    // The window is cached across runs: a later run puts back the places the template gave.
    if (templateY_.empty())
        for (engine::Transform* piece : pieces) templateY_.push_back(piece ? piece->localPosition().y : 0);
    for (std::size_t i = 0; i < std::size(pieces); ++i)
        if (engine::Transform* piece = pieces[i]) {
            // Reading the position back keeps x and z, so the sideways start offset Open has just
            // given the layout survives the change of height.
            const engine::Vector3 at = piece->localPosition();
            piece->setLocalPosition({at.x, playedBefore ? templateY_[i] : kFirstRunY[i], at.z});
        }
}

void PopupClaimHeroAtStart::playIntro() { intro_ = startRoutine(introSequence(this)); }

// Runs on frame time as a routine of the window, so that it ends with the window and holds no tween.
engine::Routine PopupClaimHeroAtStart::introSequence(PopupClaimHeroAtStart* self) {
    // The texts fade in one after the other, then both rows slide in together; the cards turn a second later.
    for (engine::Text* text : {self->textTitle.get(), self->textDescription.get()})
        for (float t = 0; t < kTextFadeSeconds;) {
            // Waiting comes before adding the frame time, so the first step already counts a full
            // frame.
            co_await engine::nextFrame();
            t += engine::Time::deltaTime();
            if (text) text->setAlpha(engine::evaluateEase(engine::kDefaultEase, t / kTextFadeSeconds));
        }
    for (float t = 0; t < kSlideSeconds;) {
        co_await engine::nextFrame();
        t += engine::Time::deltaTime();
        // Runs from 2000 down to 0: when the ease gives 0.25 the rows stand at 1500, and at 1 they
        // are in place.
        const float x = layoutStartX * (1 - engine::evaluateEase(engine::kDefaultEase, t / kSlideSeconds));
        for (engine::RectTransform* row : {self->layout.get(), self->containerTestHero.get()})
            if (row) row->setAnchoredPosition({x, row->anchoredPosition().y});
    }
    // With the present constants the cards turn about 3.5 seconds after the routine starts: two
    // fades of 1, a slide of 0.5 and this wait of 1.
    co_await engine::seconds(kFlipDelay);
    // Cleared before the turn, so a stopIntro called from here on does not try to stop a routine
    // that is about to finish by itself.
    self->introPlaying_ = false;
    if (self->claimed_) co_return;
    self->flipCards();
    if (self->textHeroTest) engine::Tweens::doFade(self->textHeroTest.get(), 1, kTextFadeSeconds);
}

// Does nothing unless the opening is running, so callers need not ask first. The try-out caption
// is left alone, because its fade belongs to the turning of the cards.
void PopupClaimHeroAtStart::stopIntro() {
    if (!introPlaying_) return;
    introPlaying_ = false;
    stopRoutine(intro_);
    // What is left of the opening ends where it would have.
    for (engine::Text* text : {textTitle.get(), textDescription.get()})
        if (text) text->setAlpha(1);
    for (engine::RectTransform* row : {layout.get(), containerTestHero.get()})
        if (row) row->setAnchoredPosition({0, row->anchoredPosition().y});
}

void PopupClaimHeroAtStart::spawnHeroCards() {
    // The old cards were given raw pointers to the heroes in listHero_, so they are destroyed
    // before that list lets go of its heroes.
    for (const auto& cell : listHeroCard)
        if (cell) engine::Object::destroy(cell->gameObject());
    listHeroCard.clear();
    listHero_.clear();
    Player* player = runPlayer();
    GcQuorl* run = partner<GcQuorl>("PopupClaimHeroAtStart");
    // A test list takes the place of the normal deal. Ids without an asset are skipped, and the
    // length follows the list, not kDealCount. With neither a test list nor a player the deal
    // stays empty, which flipCards allows for.
    if (run && run->testHero && !run->listHeroForTest.empty()) {
        for (int id : run->listHeroForTest)
            if (const HeroAsset* asset = HeroHelper::getHeroAsset(id)) {
                auto hero = std::make_shared<RHero>();
                hero->setData(player, asset, 1);
                listHero_.push_back(std::move(hero));
            }
    } else if (player) {
        listHero_ = player->getListHeroStatusAvailable(kDealCount, nullptr);
    }
    for (const auto& hero : listHero_)
        if (ILvHeroCard* cell = heroCardTemplate.instantiate(layout.get())) {
            cell->setData(hero.get(), false);
            listHeroCard.emplace_back(cell);
        }
}

void PopupClaimHeroAtStart::spawnHeroTest() {
    for (const auto& cell : listTestHeroCard)
        if (cell) engine::Object::destroy(cell->gameObject());
    listTestHeroCard.clear();
    std::vector<const HeroAsset*> legendary;
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero)
        if (asset.grade == Grade::Legendary) legendary.push_back(&asset);
    // Design data without a Legendary hero: there is nothing to try out, and the group stays hidden.
    const HeroAsset* asset = ListUtils::sampleOne(legendary);
    testHero_ = asset ? std::make_shared<RHero>(asset, runPlayer(), 1) : nullptr;
    // Clearing the flag here also keeps the try-out buttons hidden later and makes onClickTestHero
    // refuse.
    if (!testHero_) showsTest_ = false;
    if (groupTestHero) groupTestHero->setActive(showsTest_);
    if (!showsTest_) return;
    // All these cards show the same testHero_ object; the index of the pressed button only decides
    // which dealt hero gives way.
    for (int i = 0; i < kDealCount; ++i)
        if (ILvHeroCard* cell = heroCardTemplate.instantiate(containerTestHero.get())) {
            cell->setData(testHero_.get(), false);
            listTestHeroCard.emplace_back(cell);
        }
    // One Legendary hero in each cell: the caption names it, so three alike read as one offer for any place.
    if (textHeroTest)
        textHeroTest->setText(CommonUtils::FormatString(engine::Texts::get("party.claimStart.test"), engine::Texts::get(asset->displayName)));
}

// Hiding works in every case, while showing also needs showsTest_, so onCardsOpened can ask for
// the buttons without checking.
void PopupClaimHeroAtStart::showTestButtons(bool shown) {
    for (const auto& button : listButtonTest)
        if (button) button->setActive(shown && showsTest_);
}

void PopupClaimHeroAtStart::hideButtons() {
    if (buttonClaim) buttonClaim->setActive(false);
    if (buttonSwap) buttonSwap->setActive(false);
    showTestButtons(false);
}

void PopupClaimHeroAtStart::resetData() {
    // A new deal ends whatever of the opening was still to come.
    stopIntro();
    if (groupTestHero) groupTestHero->setActive(showsTest_);
    if (textHeroTest) textHeroTest->setAlpha(0);
    hideButtons();
    if (containerTestHero) containerTestHero->gameObject()->setActive(false);
    spawnHeroCards();
    // The callback holds a Ref instead of a bare this and checks it, because the window may be
    // gone when the delay ends.
    engine::Ref<PopupClaimHeroAtStart> self(this);
    ComponentExtensions::invokeDelayed(this, kFlipDelay, [self] {
        PopupClaimHeroAtStart* popup = self.get();
        if (!popup || popup->claimed_) return;
        popup->flipCards();
        if (popup->containerTestHero) popup->containerTestHero->gameObject()->setActive(true);
        if (popup->textHeroTest) engine::Tweens::doFade(popup->textHeroTest.get(), 1, kSwapFadeSeconds);
    });
}

// Turns both rows, but only the dealt row reports back. That report is what makes the buttons
// appear.
void PopupClaimHeroAtStart::flipCards() {
    engine::Ref<PopupClaimHeroAtStart> self(this);
    auto opened = [self] {
        if (PopupClaimHeroAtStart* popup = self.get()) popup->onCardsOpened();
    };
    for (const auto& cell : listTestHeroCard)
        if (cell) cell->open(nullptr);
    // With no dealt card there is no last one to report, so the buttons are brought at once;
    // otherwise the window would offer nothing to press.
    if (listHeroCard.empty()) {
        opened();
        return;
    }
    // Only the last card carries the callback: with three cards that is i = 2, as 2 + 1 equals the
    // size.
    for (std::size_t i = 0; i < listHeroCard.size(); ++i)
        if (ILvHeroCard* cell = listHeroCard[i].get()) cell->open(i + 1 == listHeroCard.size() ? std::function<void()>(opened) : nullptr);
}

void PopupClaimHeroAtStart::onCardsOpened() {
    if (buttonClaim) buttonClaim->setActive(true);
    // With 2 swaps left the button shows without the ad mark and the text counts 1 free; with 1
    // left the ad mark is on and the count is 0; with 0 left the button is hidden and max keeps
    // the count from reading -1.
    if (buttonSwap) buttonSwap->setActive(swapLeft_ > 0);
    if (swapAds) swapAds->setPositive(swapLeft_ == 1);
    showTestButtons(true);
    if (textRemainingSwapFree)
        textRemainingSwapFree->setText(CommonUtils::FormatString(engine::Texts::get("party.claimStart.swapsLeft"), std::max(0, swapLeft_ - 1)));
}

void PopupClaimHeroAtStart::onClickSwap() {
    if (swapLeft_ <= 0 || claimed_) return;
    // A full counter means no swap has been made yet, so this one is taken at once without an ad.
    if (swapLeft_ == MAX_COUNT_SWAP) {
        --swapLeft_;
        resetData();
        return;
    }
    // The paid swap is used up by the ad's reward, not by the tap: a refused or missing ad keeps it, and a
    // second answer finds no swap left.
    engine::Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kSwapAdItemId),
        [self] {
            PopupClaimHeroAtStart* popup = self.get();
            if (!popup || popup->claimed_ || popup->swapLeft_ <= 0) return;
            --popup->swapLeft_;
            popup->resetData();
        },
        nullptr);
}

void PopupClaimHeroAtStart::onClickTestHero(int index) {
    // Bounded by the deal, not by the three try-out cards, since a dealt hero is what gets
    // replaced.
    if (claimed_ || !showsTest_ || !testHero_ || index < 0 || index >= static_cast<int>(listHero_.size())) return;
    engine::Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kTestAdItemId),
        [self, index] {
            PopupClaimHeroAtStart* popup = self.get();
            // The deal may have changed while the ad ran, so the upper bound is tested again; a
            // negative index was already refused before the ad.
            if (!popup || popup->claimed_ || index >= static_cast<int>(popup->listHero_.size())) return;
            popup->claimed_ = true;
            // Heroes and cards are edited in step, because claimDeal pairs them by position. With
            // A, B, C and index 1, both lists end as A, C and then the try-out hero.
            popup->listHero_.erase(popup->listHero_.begin() + index);
            if (static_cast<std::size_t>(index) < popup->listHeroCard.size()) {
                if (ILvHeroCard* cell = popup->listHeroCard[static_cast<std::size_t>(index)].get())
                    engine::Object::destroy(cell->gameObject());
                popup->listHeroCard.erase(popup->listHeroCard.begin() + index);
            }
            popup->listHero_.push_back(popup->testHero_);
            if (static_cast<std::size_t>(index) < popup->listTestHeroCard.size())
                popup->listHeroCard.push_back(popup->listTestHeroCard[static_cast<std::size_t>(index)]);
            popup->claimDeal();
        },
        nullptr);
}

void PopupClaimHeroAtStart::onClickClaim() {
    if (claimed_) return;
    claimed_ = true;
    claimDeal();
    // Sent after claimDeal, so the heroes have already been handed over when listeners run. The
    // try-out path calls claimDeal directly and does not send it.
    EventManager::TriggerEvent(StartHeroesClaimedEvent{});
}

// Expects claimed_ to be set already. Without a player no hero is handed over, but the window
// still closes.
void PopupClaimHeroAtStart::claimDeal() {
    stopIntro();
    if (buttonClaim) buttonClaim->setActive(false);
    showTestButtons(false);
    Player* player = runPlayer();
    for (std::size_t i = 0; i < listHero_.size(); ++i) {
        if (i < listHeroCard.size() && listHeroCard[i]) listHeroCard[i]->gameObject()->setActive(false);
        if (player) player->onPurchasedHero(listHero_[i]);
    }
    Close();
}

void PopupClaimHeroAtStart::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !callback) return;
    // The callback is moved out and the field emptied before the call, so it runs once, and a
    // callback that opens this window again can store a new one without losing it.
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

PopupClaimHeroAtStart* CanvasGlobal::showPopupGetHeroesAtStart(std::function<void()> callback) {
    PopupClaimHeroAtStart* popup = showPopup<PopupClaimHeroAtStart>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

}  // namespace game
