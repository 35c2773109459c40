#include "src/battle/hud/ILvMagicCard.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/PlayerMain.h"
#include "src/data/design/CardAssets.h"

namespace game {

void ILvMagicCard::setData(const MagicCardBuffEntry& cardStar, bool isInstantlyOpen, bool doFadeLastStar) {
    cardStar_ = cardStar;
    doFadeLastStar_ = doFadeLastStar;
    if (engine::Transform* node = nodeTransform()) node->setLocalEulerAngles({0, 0, kIdleRotation});
    updateUi();
    setActiveNode(isInstantlyOpen);
    instantlyOpen(isInstantlyOpen);
}

void ILvMagicCard::instantlyOpen(bool isOpen) {
    if (!isOpen) return;
    if (engine::Transform* node = nodeTransform()) {
        engine::Tweens::kill(node);
        node->setLocalEulerAngles({0, 0, 0});
    }
}

void ILvMagicCard::updateUi() {
    const MagicCardAsset* asset = cardStar_ ? cardStar_->magicCardAsset : nullptr;
    if (!asset) return;
    const int level = cardStar_->starCount;
    if (icon) icon->setSprite(engine::Resources::load<engine::Sprite>(asset->cardIcon));
    if (nameCard) nameCard->setText(engine::Texts::get(asset->cardName));
    if (content) {
        StringValueIncrement effect = asset->valueIncrement;
        effect.content = engine::Texts::get(effect.content);
        content->setText(effect.getFormattedContent(level, SignOption::Never));
    }
    PlayerMain* player = PlayerMain::instance();
    const bool held = player && player->getHeldCard(asset);
    for (std::size_t i = 0; i < listStar.size(); ++i) {
        engine::Image* star = listStar[i].get();
        if (!star) continue;
        star->setAlpha(1);
        star->gameObject()->setActive(static_cast<int>(i) < level);
        if (doFadeLastStar_ && static_cast<int>(i) == level - 1)
            engine::Tweens::doFade(star, 0.1f, 0.7f).setEase(engine::Ease::Linear).setLoops(-1, engine::LoopType::Yoyo).setLink(gameObject());
    }
    if (groupNew) groupNew->setActive(!held);
}

void ILvMagicCard::open(std::function<void()> callback) {
    engine::Transform* node = nodeTransform();
    if (frame_fade) frame_fade->setAlpha(1);
    setActiveNode(true);
    if (!node) {
        if (callback) callback();
        return;
    }
    engine::Tweens::kill(node);
    auto sequence = engine::Tweens::sequence().setLink(gameObject());
    sequence.append(engine::Tweens::doLocalRotate(node, {0, 0, 0}, 0.1f).setEase(engine::Ease::OutQuad));
    sequence.join(engine::Tweens::doScale(node, 1.4f, 0.1f).setEase(engine::Ease::OutQuad).setLoops(2, engine::LoopType::Yoyo));
    if (engine::Image* flash = frame_fade.get())
        sequence.join(engine::Tweens::doFade(flash, 0, 0.15f).setEase(engine::Ease::OutQuad).onComplete([callback] {
            if (callback) callback();
        }));
    else if (callback)
        sequence.appendCallback(callback);
}

}  // namespace game
