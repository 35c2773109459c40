/*
 * Shows one wheel reward in a cell: coins, gems, a hero or a magic card. Each setData overload
 * clears the other kinds of reward, so a reused cell holds one at a time, then calls showOnly to
 * hide everything optional and turns on what its kind needs. The energy, highlight and claimed
 * markers are handled apart from the reward.
 */
#include "src/events/wheels/ILvWheel.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/format/NumberFormat.h"
#include "src/events/wheels/WheelStars.h"

namespace game {
namespace {

std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

void setShown(engine::GameObject* go, bool shown) {
    if (go) go->setActive(shown);
}

}  // namespace

// Leaves just the given picture visible, or none for null. It also hides the profession, frame and
// amount, so callers must switch these on afterwards.
void ILvWheel::showOnly(engine::Image* shown) {
    for (engine::Image* image : {icon.get(), gold.get(), gem.get()})
        if (image) image->gameObject()->setActive(image == shown);
    setShown(professionContainer.get(), false);
    setShown(frameGrade ? frameGrade->gameObject() : nullptr, false);
    if (textAmount) textAmount->gameObject()->setActive(false);
}

void ILvWheel::showAmount(int amount) {
    if (!textAmount) return;
    textAmount->gameObject()->setActive(true);
    textAmount->setText(display::NumberFormat::formatNumber(amount));
}

void ILvWheel::setData(std::string_view coin, int amount) {
    heroReward_.reset();
    magicCardReward_.reset();
    // Any key other than kGoldKey is treated as gems, and the unused amount is set to 0.
    const bool isGold = coin == kGoldKey;
    goldAmount_ = isGold ? amount : 0;
    gemAmount_ = isGold ? 0 : amount;
    showOnly(isGold ? gold.get() : gem.get());
    showAmount(amount);
}

void ILvWheel::setData(std::shared_ptr<RHero> hero) {
    heroReward_ = std::move(hero);
    magicCardReward_.reset();
    goldAmount_ = gemAmount_ = 0;
    showOnly(icon.get());
    const HeroAsset* asset = heroReward_ ? heroReward_->heroAsset : nullptr;
    // Without a design the cell stops here, with the frame and profession still hidden.
    if (!asset) return;
    if (engine::Image* image = icon.get()) {
        image->setSprite(sprite(asset->preview));
        // Hero previews use their own scale and sit 15 units lower than card icons.
        image->transform()->setLocalScale({kHeroIconScale, kHeroIconScale, 1});
        image->transform()->setLocalPosition({0, -15, 0});
    }
    if (engine::Image* frame = frameGrade.get()) {
        frame->gameObject()->setActive(true);
        WheelStars::showFrame(frame, asset->grade);
    }
    setShown(professionContainer.get(), true);
    if (iconProfession) iconProfession->setSprite(sprite(IngameResourceHolder::professionIconPath(asset->profession)));
    if (iconElemental) iconElemental->setSprite(sprite(IngameResourceHolder::elementIconPath(asset->elemental)));
}

void ILvWheel::setData(const MagicCardBuffEntry& card) {
    heroReward_.reset();
    magicCardReward_ = card;
    goldAmount_ = gemAmount_ = 0;
    showOnly(icon.get());
    const MagicCardAsset* asset = card.magicCardAsset;
    if (!asset) return;
    if (engine::Image* image = icon.get()) {
        image->setSprite(sprite(asset->cardIcon));
        // The same image may have shown a hero before, so the hero's scale and offset have to be
        // undone here.
        image->transform()->setLocalScale({1, 1, 1});
        image->transform()->setLocalPosition({0, 0, 0});
    }
    if (engine::Image* frame = frameGrade.get()) {
        frame->gameObject()->setActive(true);
        WheelStars::showFrame(frame, asset->grade);
    }
}

void ILvWheel::setHasEnergy(bool value) {
    hasEnergy_ = value;
    setShown(markerEnergy.get(), value);
}

void ILvWheel::fadeInMarkerHighlight() {
    engine::Image* highlight = markerHighlight.get();
    if (!highlight) return;
    // A fade still running would go on lowering the alpha set below, so it is stopped first.
    engine::Tweens::kill(highlight);
    highlight->gameObject()->setActive(true);
    highlight->setAlpha(1);
}

void ILvWheel::fadeOutMarkerHighlight() {
    engine::Image* highlight = markerHighlight.get();
    if (!highlight) return;
    // Only the alpha goes to 0; the object stays active. The link ties the fade to the highlight's
    // lifetime.
    engine::Tweens::doFade(highlight, 0, kHighlightFadeSeconds).setEase(engine::Ease::Linear).setLink(highlight->gameObject());
}

void ILvWheel::setActiveMarkerClaim() { setShown(markerClaimed.get(), true); }

}  // namespace game
