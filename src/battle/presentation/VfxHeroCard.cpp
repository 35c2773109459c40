/*
 * Dresses a card as the hero with the given id. The pictures and the name come from the hero's
 * asset, the star count from the matching member of the run's party.
 */
#include "src/battle/presentation/VfxHeroCard.h"

#include "engine/resources/TextTable.h"
#include "src/battle/hud/CardLook.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

void VfxHeroCard::setData(int id) {
    const HeroAsset* asset = PersistenceAsset::instance().getHero(id);
    if (!asset) return;
    heroAsset_ = asset;
    // Reset on each call, so a reused card doesn't keep the last hero's stars; it stays 1 without
    // a run, a player or a matching member.
    stars_ = 1;
    GcQuorl* run = partner<GcQuorl>("VfxHeroCard");
    if (const Player* player = run ? run->player() : nullptr)
        for (const auto& member : player->listHero)
            if (member && member->id() == id) {
                stars_ = member->star;
                break;
            }
    CardLook::setPicture(imageFrame.get(), CardLook::framePath(asset->grade));
    CardLook::setPicture(icon.get(), asset->preview);
    // The path ends in the enum value's name, so the image names have to follow the enum.
    CardLook::setPicture(elemental.get(), "ui/inventory/elements/" + enumName(asset->elemental));
    CardLook::setPicture(profession.get(), "ui/inventory/professions/" + enumName(asset->profession));
    if (engine::Text* name = textName.get()) name->setText(engine::Texts::get(asset->displayName));
    CardLook::showStars(listStar, stars_, false);
}

}  // namespace game
