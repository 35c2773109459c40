/*
 * Fills a magic card's face from a buff entry and turns it up, at once or through the shared flip.
 * The entry is kept in the card and updateUi works from it, so the face can be built without the
 * caller's object. A card set up closed waits tilted until open() turns it to zero.
 */
#include "src/battle/hud/ILvMagicCard.h"

#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/widgets/TextWrap.h"

namespace game {

void ILvMagicCard::setData(MagicCardBuffEntry card, bool isInstantlyOpen, bool doFadeLastStar) {
    cardStar_ = card;
    doFadeLastStar_ = doFadeLastStar;
    // The tilt goes on before instantlyOpen, which zeroes it for a card that starts open; in the
    // other order an open face would stay tilted.
    if (nodeOpen) nodeOpen->gameObject()->transform()->setLocalEulerAngles({0, 0, kIdleTilt});
    updateUi();
    setActiveNode(isInstantlyOpen);
    instantlyOpen(isInstantlyOpen);
}

void ILvMagicCard::instantlyOpen(bool isOpen) {
    if (!isOpen || !nodeOpen) return;
    // Running tweens on the node would otherwise go on writing the rotation after it is zeroed.
    engine::Tweens::kill(nodeOpen->gameObject()->transform());
    nodeOpen->gameObject()->transform()->setLocalEulerAngles({0, 0, 0});
}

void ILvMagicCard::open(std::function<void()> callback) { CardLook::flipOpen(nodeOpen, frame_fade, std::move(callback)); }

void ILvMagicCard::updateUi() {
    // An entry without an asset leaves the previous face in place, while setData still sets the
    // tilt and the side.
    if (!cardStar_ || !cardStar_->magicCardAsset) return;
    const MagicCardAsset& asset = *cardStar_->magicCardAsset;
    const int level = cardStar_->starCount;
    CardLook::setPicture(cardGrade, CardLook::framePath(asset.grade));
    CardLook::setPicture(icon, asset.cardIcon);
    if (nameCard) nameCard->setText(engine::Texts::get(asset.cardName));
    if (content) {
        // The design data names its format text by key.
        StringValueIncrement shown = asset.valueIncrement;
        // The key is replaced by its text in the local copy only, so the shared asset keeps its
        // key for the next lookup.
        shown.content = engine::Texts::get(shown.content);
        setTextWrapped(*content, shown.getFormattedContent(level, SignOption::Never));
    }
    GcQuorl* run = partner<GcQuorl>("ILvMagicCard");
    const Player* player = run ? run->player() : nullptr;
    // Held means the same asset object, compared by address, whatever the star. Without a run
    // player it stays false and the new marker shows.
    bool held = false;
    if (player)
        for (const MagicCardBuffEntry& entry : player->listCardStarHolder) held = held || entry.magicCardAsset == &asset;
    CardLook::showStars(listStar, level, doFadeLastStar_);
    if (groupNew) groupNew->setActive(!held);
}

}  // namespace game
