/*
 * Runs the card rounds as one routine that deals a row, slides it in and waits for a pick. The
 * routine and the click callbacks meet in isRoundDone: the routine clears it once the slide has
 * started and sleeps until the callback of the picked card sets it again. roundDealt_ reports a
 * deal that came up empty, and picking_ holds off further picks while a card flies. Cards already
 * picked are left out of later draws, and the whole list goes to the team picker.
 */
#include "src/events/dungeons/PopupSelectMagicCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/board/tables/MagicCardHelper.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/events/dungeons/PopupExpeditionTeam.h"

namespace game {

namespace {

// Removes the entry it returns, so repeated calls on one pool don't offer the same card twice. The
// pool must not be empty, as there would be no index to draw.
const MagicCardAsset* takeUniform(std::vector<const MagicCardAsset*>& pool) {
    const auto i = static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pool.size())));
    const MagicCardAsset* asset = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return asset;
}

}  // namespace

void PopupSelectMagicCard::start() {
    engine::Ref<PopupSelectMagicCard> self(this);
    ComponentExtensions::invokeDelayed(this, static_cast<float>(kStartDelay), [self] {
        if (PopupSelectMagicCard* p = self.get()) p->showMagicCard();
    });
}

void PopupSelectMagicCard::showMagicCard() { startRoutine(coroutineSelectMagicCard(this)); }

bool PopupSelectMagicCard::isPicked(const MagicCardAsset* asset) const {
    return std::any_of(listCardSelected.begin(), listCardSelected.end(),
                       [asset](const MagicCardBuffEntry& e) { return e.magicCardAsset == asset; });
}

std::vector<const MagicCardAsset*> PopupSelectMagicCard::drawOffers(int count) const {
    // The grade is drawn once a deal, so a row mixes grades only when that grade runs short: with
    // 3 offers wanted and 2 cards of the grade left, the third comes from the others. If fewer
    // cards than count remain in total, the list is shorter, down to empty.
    const Grade grade = MagicCardHelper::spawningRateMagicCardDungeon().getRandomObject();
    std::vector<const MagicCardAsset*> ofGrade, others;
    // Taken by reference because the pointers kept below must refer to the stored assets; isPicked
    // later compares those same addresses.
    for (const MagicCardAsset& card : PersistenceAsset::instance().listMagicCard) {
        if (isPicked(&card)) continue;
        (card.grade == grade ? ofGrade : others).push_back(&card);
    }
    std::vector<const MagicCardAsset*> offers;
    while (static_cast<int>(offers.size()) < count && !ofGrade.empty()) offers.push_back(takeUniform(ofGrade));
    while (static_cast<int>(offers.size()) < count && !others.empty()) offers.push_back(takeUniform(others));
    return offers;
}

engine::Routine PopupSelectMagicCard::coroutineSelectMagicCard(PopupSelectMagicCard* self) {
    self->isRoundDone = true;
    while (self->round < roundCount) {
        self->nextRound();
        // An empty deal leaves no card to click, so the wait below would never end.
        if (!self->roundDealt_) break;
        self->doAnimation();
        self->isRoundDone = false;
        co_await engine::until([self] { return self->isRoundDone; });
    }
    co_await engine::seconds(1.0);
    PopupExpeditionTeam::show(0, DungeonType::BossHunt, self->listCardSelected, nullptr);
    self->Close();
}

void PopupSelectMagicCard::nextRound() {
    if (layout) {
        engine::Vector3 p = layout->localPosition();
        layout->setLocalPosition({layoutStartX, p.y, p.z});
    }
    initDataListMagicCard();
    updateTextDescription();
}

void PopupSelectMagicCard::initDataListMagicCard() {
    listCardOffered = drawOffers(static_cast<int>(listSelectMagicCard.size()));
    roundDealt_ = !listCardOffered.empty();
    picking_ = false;
    engine::Ref<PopupSelectMagicCard> self(this);
    for (std::size_t i = 0; i < listSelectMagicCard.size(); ++i) {
        ILvSelectMagicCard* offer = listSelectMagicCard[i].get();
        if (!offer) continue;
        offer->gameObject()->setActive(i < listCardOffered.size());
        // With 2 offers for 3 places the third stays hidden, and the reveal and the pick both pass
        // over inactive places.
        if (i >= listCardOffered.size()) continue;
        engine::Ref<ILvSelectMagicCard> offerRef(offer);
        offer->setData(MagicCardBuffEntry(listCardOffered[i], kCardLevel), [self, offerRef] {
            if (self && offerRef) self->onSelectedMagicCard(offerRef.get());
        });
    }
    // The count goes up only for a row with cards, and before updateTextDescription reads it, so
    // the first row shows as round 1.
    if (roundDealt_) ++round;
}

void PopupSelectMagicCard::updateTextDescription() {
    if (textDesciption)
        textDesciption->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.cards.round"), roundCount, round, roundCount));
}

void PopupSelectMagicCard::doAnimation() {
    engine::Transform* row = layout.get();
    engine::Ref<PopupSelectMagicCard> self(this);
    auto openAll = [self] {
        PopupSelectMagicCard* p = self.get();
        if (!p) return;
        // The cards turn over one second after the row arrives, about 1.5 seconds after the deal.
        // Without a layout the slide is skipped and only the one second remains.
        ComponentExtensions::invokeDelayed(p, 1.0f, [self] {
            if (!self) return;
            for (const auto& offer : self->listSelectMagicCard)
                if (ILvSelectMagicCard* o = offer.get(); o && o->gameObject()->activeSelf()) o->openMagicCardItem({});
        });
    };
    if (!row) {
        openAll();
        return;
    }
    const engine::Vector3 p = row->localPosition();
    engine::Tweens::doLocalMove(row, {0, p.y, p.z}, 0.5f).setEase(engine::Ease::OutQuad).setLink(gameObject()).onComplete(openAll);
}

ILvMagicCardInventory* PopupSelectMagicCard::findMagicCardSlotEmpty() const {
    for (const auto& slot : listMagicCardSlot)
        if (slot && slot->isEmpty()) return slot.get();
    return nullptr;
}

void PopupSelectMagicCard::onSelectedMagicCard(ILvSelectMagicCard* selectedMagicCard) {
    if (isRoundDone || !selectedMagicCard) return;
    const MagicCardAsset* asset = nullptr;
    // The position links the clicked place to its asset, since initDataListMagicCard dealt the
    // offers to the places in the same order.
    for (std::size_t i = 0; i < listSelectMagicCard.size(); ++i)
        if (listSelectMagicCard[i].get() == selectedMagicCard && i < listCardOffered.size()) asset = listCardOffered[i];
    if (!asset || picking_) return;
    picking_ = true;
    engine::Ref<PopupSelectMagicCard> self(this);
    for (const auto& offer : listSelectMagicCard) {
        ILvSelectMagicCard* o = offer.get();
        if (!o || !o->gameObject()->activeSelf()) continue;
        if (o != selectedMagicCard) {
            o->onNotSelected({}, 0.2f);
            continue;
        }
        ILvMagicCardInventory* slot = findMagicCardSlotEmpty();
        // With no free slot the card's target is its own place, so the pick still goes through
        // onSelected, whose callback ends the round.
        const engine::Vector3 to = slot ? slot->transform()->position() : o->transform()->position();
        engine::Ref<ILvMagicCardInventory> slotRef(slot);
        const MagicCardBuffEntry card(asset, kCardLevel);
        o->onSelected(to, [self, slotRef, card] {
            if (ILvMagicCardInventory* s = slotRef.get()) s->setData(card, false);
            if (PopupSelectMagicCard* p = self.get()) {
                // Stored before the flag is set, so the routine wakes to a draw that already
                // leaves this card out.
                p->listCardSelected.push_back(card);
                p->isRoundDone = true;
            }
        }, 0.2f);
    }
}

}  // namespace game
