#include "src/battle/hud/ILvHeroCard.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "engine/tween/Tweens.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void ILvHeroCard::setData(RHero* hero, bool isInstantlyOpen) {
    rHero_ = hero ? hero->weak_from_this() : std::weak_ptr<RHero>();
    updateUi();
    if (ItemNode* node = nodeOpen.get()) node->setPositive(isInstantlyOpen);
    instantlyOpen(isInstantlyOpen);
}

void ILvHeroCard::instantlyOpen(bool isOpen) {
    if (!isOpen || !nodeOpen) return;
    engine::Tweens::kill(nodeOpen->transform());
    nodeOpen->transform()->setLocalEulerAngles({0, 0, 0});
}

void ILvHeroCard::updateUi() {
    const RHero* hero = rHero();
    if (!hero || !hero->heroAsset) return;
    if (textName) textName->setText(engine::Texts::get(hero->heroAsset->displayName));
    if (heroPreview) heroPreview->setSprite(engine::Resources::load<engine::Sprite>(hero->heroAsset->preview));
    GcQuorl* run = GcQuorl::instance();
    const Player* player = run ? run->player() : nullptr;
    const bool held = player && player->getHero(hero->id());
    for (std::size_t i = 0; i < listStar.size(); ++i) {
        engine::Image* star = listStar[i].get();
        if (!star) continue;
        star->gameObject()->setActive(static_cast<int>(i) < hero->star);
        if (static_cast<int>(i) == hero->star - 1)
            engine::Tweens::doFade(star, 0.1f, 0.7f).setEase(engine::Ease::Linear).setLoops(-1, engine::LoopType::Yoyo).setLink(star->gameObject());
    }
    if (groupNew) groupNew->setActive(!held);
}

void ILvHeroCard::open(std::function<void()> callback) {
    if (frame_fade) frame_fade->setAlpha(1);
    if (ItemNode* node = nodeOpen.get()) node->setPositive(true);
    engine::Transform* node = nodeOpen ? nodeOpen->transform() : nullptr;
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
