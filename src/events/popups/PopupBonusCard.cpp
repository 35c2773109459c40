/*
 * Shows a bonus card and, on use, closes the window before applying the card's effect. The effect
 * depends only on the card and the current run: moves go to the board token, healing to the
 * heroes, and gold and diamonds to reward flights. Afterwards the card is taken off the in-game
 * bar.
 */
#include "src/events/popups/PopupBonusCard.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/HeroMapController.h"
#include "src/board/map/StageMap.h"
#include "src/board/map/UiRollingDice.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {

namespace {
// Relies on the move ids being consecutive; an unrelated id placed between them would count as a
// move.
bool isMove(BonusCardId id) { return id >= BonusCardId::Move1Tile && id <= BonusCardId::Move6Tile; }

engine::Vector3 canvasPosition() {
    engine::Transform* canvas = CanvasLocal::instanceTransform();
    return canvas ? canvas->position() : engine::Vector3{};
}
}  // namespace

void PopupBonusCard::setData(const BonusCardAsset* bonusCardAsset_) {
    // Stored before the null check, so a null card also clears the previous one and makes the use
    // button do nothing.
    this->bonusCardAsset_ = bonusCardAsset_;
    if (!bonusCardAsset_) return;
    if (icon) icon->setSprite(engine::Resources::load<engine::Sprite>(bonusCardAsset_->cardIcon));
    if (textName) textName->setText(engine::Texts::get(bonusCardAsset_->cardName));
    if (textDescription) {
        StringFormation description = bonusCardAsset_->valueFormation;
        description.content = engine::Texts::get(description.content);
        textDescription->setText(description.getFormattedContent());
    }
    // A discount card is not offered for use: the button takes its non-positive look and the
    // automatic-use label appears.
    const bool discount = bonusCardAsset_->cardId == BonusCardId::Discount;
    if (nodeUse) nodeUse->setPositive(!discount);
    if (textUseAuto) textUseAuto->gameObject()->setActive(discount);
}

void PopupBonusCard::onClickUse() {
    const BonusCardAsset* card = bonusCardAsset_;
    if (!card) return;
    // Captures the card rather than the popup, so the effect does not depend on the window still
    // existing.
    Close([card] { useBonusCard(card); });
}

void PopupBonusCard::useBonusCard(const BonusCardAsset* card) {
    if (!card) return;
    const float value = card->valueFormation.firstValue();
    // Drops any fraction, so 2.9 becomes 2; healing below uses the unrounded value instead.
    const int amount = static_cast<int>(value);
    GcQuorl* run = partner<GcQuorl>("PopupBonusCard");
    Player* player = run ? run->player() : nullptr;
    const BonusCardId id = card->cardId;
    if (isMove(id)) {
        if (UiRollingDice* dice = UiRollingDice::instance()) dice->activeRaycatDice(false);
        StageMap* map = run ? run->stageMap() : nullptr;
        // Feeds the card's value in as a finished dice roll, so a value of 3 is handled like a
        // rolled 3.
        if (HeroMapController* token = map ? map->heroInMap() : nullptr) token->onCompleteRollingDice(amount);
    } else if (id == BonusCardId::Healing && player) {
        for (const auto& hero : player->listHero) {
            hero->updateHpPercent(value);
            OnUpdateHpAllHero::trigger(true);
        }
    } else if (id == BonusCardId::Gold) {
        if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) vfx->showReward(TypeReward::Coin, amount, canvasPosition(), {}, {});
    } else if (id == BonusCardId::Diamond) {
        // The credit may run when the flight ends, by which time the player could be gone; the Ref
        // then turns it into a no-op.
        engine::Ref<Player> owner(player);
        auto credit = [owner, amount] {
            if (Player* p = owner.get()) p->updateGem(static_cast<float>(amount), true);
        };
        // The credit is either handed to the flight or run here at once, never both.
        if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) vfx->showReward(TypeReward::Diamond, amount, canvasPosition(), {}, credit);
        else credit();
    }
    // Reached for whichever card id was used, including one that matched no branch above.
    if (UiInGameHole* bar = UiInGameHole::instance()) bar->removeILv(card);
}

Popup* CanvasGlobal::showPopupBonusCard(const BonusCardAsset* bonusCardAsset) {
    PopupBonusCard* popup = showPopup<PopupBonusCard>();
    if (popup) popup->setData(bonusCardAsset);
    return popup;
}

}  // namespace game
