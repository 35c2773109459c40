/*
 * Looks up a relic, hero or profession and puts its pictures on the images given. The return value
 * tells whether the id was accepted, not whether a picture changed, since show() skips what it
 * cannot draw.
 */
#include "src/shop/rows/RewardIconPictures.h"

#include "src/data/design/PersistenceAsset.h"
#include "src/ui/widgets/LobbySprites.h"

namespace game {
namespace {

void show(engine::Image* image, const std::string& path) {
    // Callers may pass a null image or a record without a path; a sprite that fails to load also
    // leaves the old one in place.
    if (!image || path.empty()) return;
    if (auto sprite = LobbySprites::load(path)) image->setSprite(sprite);
}

}  // namespace

bool RewardIconPictures::showRelic(int relicId, engine::Image* icon, engine::Image* frame) {
    const RelicAsset* relic = PersistenceAsset::instance().getRelic(relicId);
    if (!relic) return false;
    show(icon, relic->icon);
    // Relics use the same grade frames as hero cards.
    show(frame, LobbySprites::heroCardGrade(relic->grade));
    return true;
}

bool RewardIconPictures::showHero(int heroId, engine::Image* icon, engine::Image* frame) {
    const HeroAsset* hero = PersistenceAsset::instance().getHero(heroId);
    if (!hero) return false;
    show(icon, hero->preview);
    show(frame, LobbySprites::heroCardGrade(hero->grade));
    return true;
}

// None is refused, and Striker is the last value accepted.
bool RewardIconPictures::showStone(int professionValue, engine::Image* icon) {
    // A value past the professions has no stone: the laid-out picture stays.
    if (professionValue <= static_cast<int>(Profession::None) || professionValue > static_cast<int>(Profession::Striker)) return false;
    show(icon, LobbySprites::enhancementStone(static_cast<Profession>(professionValue)));
    return true;
}

}  // namespace game
