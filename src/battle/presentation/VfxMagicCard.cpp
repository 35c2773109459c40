/*
 * Dresses a card as the magic card with the given id. The face comes from the asset, while the
 * level, which sets both the stars and the numbers in the text, comes from the player's held
 * cards.
 */
#include "src/battle/presentation/VfxMagicCard.h"

#include "engine/resources/TextTable.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

void VfxMagicCard::setData(int id) {
    const MagicCardAsset* asset = PersistenceAsset::instance().getMagicCard(id);
    if (!asset) return;
    cardAsset_ = asset;
    level_ = 1;
    GcQuorl* run = partner<GcQuorl>("VfxMagicCard");
    // Entries are matched by asset pointer, not by id; with no match the level stays 1.
    if (const Player* player = run ? run->player() : nullptr)
        for (const MagicCardBuffEntry& entry : player->listCardStarHolder)
            if (entry.magicCardAsset == asset) {
                level_ = entry.starCount;
                break;
            }
    CardLook::setPicture(imageFrame.get(), CardLook::framePath(asset->grade));
    CardLook::setPicture(icon.get(), asset->cardIcon);
    if (engine::Text* name = textName.get()) name->setText(engine::Texts::get(asset->cardName));
    if (engine::Text* content = textContent.get()) {
        // A copy again takes the looked-up text, so the shared asset keeps its key for the next
        // lookup.
        StringValueIncrement shown = asset->valueIncrement;
        shown.content = engine::Texts::get(shown.content);
        content->setText(shown.getFormattedContent(level_, SignOption::Never));
    }
    CardLook::showStars(listStar, level_, false);
}

}  // namespace game
