/*
 * Fills the card popup from one buff entry: setData stores the entry, then draws the card, the
 * element condition and the hero rows. The three steps are virtual, so the dungeon variant swaps
 * the card and the rows and reuses the condition step. hasCondition decides both what the
 * condition area shows and which heroes match. CanvasGlobal opens the popup and passes it the
 * entry at once.
 */
#include "src/events/claims/PopupMagicCardInfo.h"

#include "engine/core/GameObject.h"
#include "src/battle/hud/CardLook.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/EnumNames.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// The entry is stored first because the three steps read cardStarHolder_ instead of taking an
// argument.
void PopupMagicCardInfo::setData(MagicCardBuffEntry cardStarHolder) {
    cardStarHolder_ = cardStarHolder;
    initMagicCard();
    initCondition();
    initTarget();
}

// A missing entry, a missing asset and an element of None all mean no condition, so after a true
// result magicCardAsset can be dereferenced without another check.
bool PopupMagicCardInfo::hasCondition() const {
    return cardStarHolder_ && cardStarHolder_->magicCardAsset && cardStarHolder_->magicCardAsset->elemental != Elemental::None;
}

void PopupMagicCardInfo::initCondition() {
    const bool has = hasCondition();
    if (condition) condition->setActive(has);
    if (textNoCondition) textNoCondition->setActive(!has);
    if (has)
        CardLook::setPicture(iconCondition, std::string(ILvHealthHero::kElementIcons) + "/" +
                                                std::string(enumName(cardStarHolder_->magicCardAsset->elemental)));
}

namespace {
// The layout is emptied first, so a second setData replaces the card instead of adding another
// beside it.
void showCard(engine::Transform* layout, const MagicCardBuffEntry& entry, bool doFadeLastStar) {
    if (!layout) return;
    TransformExtensions::clearAllChildren(layout);
    if (ILvMagicCard* card = ResourcePaths::getMagicCardTemplate().instantiate(layout)) {
        card->setData(entry, true, doFadeLastStar);
        const float scale = PopupMagicCardInfo::kCardScale;
        card->gameObject()->transform()->setLocalScale({scale, scale, scale});
    }
}
}  // namespace

void PopupMagicCardInfo::initMagicCard() {
    if (cardStarHolder_) showCard(layoutMagicCard, *cardStarHolder_, true);
}

// With a condition, heroes of another element are skipped; without one the whole party counts. For
// a party of elements A, B, A and a card asking for A, targets_ ends at 2. With no run or no
// player it stays 0 and the no-target text shows.
void PopupMagicCardInfo::initTarget() {
    targets_ = 0;
    if (layoutTarget) TransformExtensions::clearAllChildren(layoutTarget);
    GcQuorl* run = partner<GcQuorl>("PopupMagicCardInfo");
    const Player* player = run ? run->player() : nullptr;
    if (player && cardStarHolder_)
        for (const auto& hero : player->listHero) {
            if (hasCondition() && hero->heroAsset->elemental != cardStarHolder_->magicCardAsset->elemental) continue;
            // Counted before the row is made, so the no-target text depends on the heroes and not
            // on the template.
            ++targets_;
            if (ILvHealthHero* row = heroRow.instantiate(layoutTarget)) row->setData(*hero);
        }
    if (textNoTarget) textNoTarget->setActive(targets_ == 0);
}

void PopupMagicCardInfoDungeon::initMagicCard() {
    if (cardStarHolder_) showCard(layoutMagicCard, *cardStarHolder_, false);
}

// Nobody is skipped here: a mismatch marks the row and raises notAffected_. For a team of four
// with one match, targets_ is 4 and notAffected_ is 3, so the no-target text stays hidden even
// when no member matches.
void PopupMagicCardInfoDungeon::initTarget() {
    targets_ = 0;
    notAffected_ = 0;
    if (layoutTarget) TransformExtensions::clearAllChildren(layoutTarget);
    GcQuorl* run = partner<GcQuorl>("PopupMagicCardInfoDungeon");
    const Player* team = run ? run->player() : nullptr;
    if (team && cardStarHolder_)
        for (const auto& hero : team->listHero) {
            ++targets_;
            const bool notAffected = hasCondition() && hero->heroAsset->elemental != cardStarHolder_->magicCardAsset->elemental;
            notAffected_ += notAffected ? 1 : 0;
            if (ILvHealthHero* row = heroRow.instantiate(layoutTarget)) {
                row->setData(*hero->heroAsset);
                row->activateMarkerNotAffected(notAffected);
            }
        }
    if (textNoTarget) textNoTarget->setActive(targets_ == 0);
}

PopupMagicCardInfo* CanvasGlobal::showPopupMagicCardInfo(MagicCardBuffEntry cardStarHolder) {
    PopupMagicCardInfo* popup = showPopup<PopupMagicCardInfo>();
    if (popup) popup->setData(cardStarHolder);
    return popup;
}

}  // namespace game
