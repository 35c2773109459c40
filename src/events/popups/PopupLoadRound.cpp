/*
 * Shows the round intro with one looping hero figure and closes it by a timer on the run's clock.
 * Each Open starts a new wait, and the callback is read when that wait ends, so it may be set
 * after Open.
 */
#include "src/events/popups/PopupLoadRound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/data/design/UnitAssets.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupLoadRound::Open() {
    Popup::Open();
    placeHero();
    closeAfterShow();
}

void PopupLoadRound::placeHero() {
    engine::Transform* holder = heroHolder.get();
    // The figure outlives a closing, so a reopened window keeps the one it has.
    if (!holder || hero_) return;
    const HeroAsset* asset = HeroHelper::getHeroAsset(kHeroId);
    engine::GameObject* go = engine::GameObject::createUi("HeroFigure", holder);
    go->rectTransform()->setSizeDelta(holder->gameObject()->rectTransform()->sizeDelta());
    hero_ = go->addComponent<engine::Image>();
    hero_->setPreserveAspect(true);
    hero_->setRaycastTarget(false);
    if (asset) hero_->setSprite(engine::Resources::load<engine::Sprite>(asset->preview));
    go->transform()->setLocalScale({kHeroScale, kHeroScale, kHeroScale});
    // The figure's attack: a short forward punch.
    engine::Tweens::doPunchScale(go->transform(), {0.2f, 0.2f, 0}, 0.4f).setLoops(-1).setLink(go);
}

// Numbers each showing so an old wait can't close a newer one: reopened during its first wait,
// showings_ is 2, and the wait holding 1 returns. Without a run no wait starts and the window
// stays up.
void PopupLoadRound::closeAfterShow() {
    const unsigned showing = ++showings_;
    engine::Ref<PopupLoadRound> self(this);
    auto close = [self, showing] {
        PopupLoadRound* popup = self.get();
        if (!popup || popup->showings_ != showing || popup->isClosing() || !popup->gameObject()->activeInHierarchy()) return;
        auto run = std::move(popup->callback);
        // A moved-from std::function has no specified content, so it is emptied explicitly before
        // Close.
        popup->callback = nullptr;
        popup->Close(std::move(run));
    };
    if (GcQuorl* run = partner<GcQuorl>("PopupLoadRound")) run->wait(kShowSeconds, std::move(close));
}

PopupLoadRound* CanvasGlobal::showPopupLoadRound(std::function<void()> callback) {
    PopupLoadRound* popup = showPopup<PopupLoadRound>();
    if (popup) popup->callback = std::move(callback);
    return popup;
}

}  // namespace game
