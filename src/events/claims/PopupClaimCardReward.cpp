#include "src/events/claims/PopupClaimCardReward.h"

#include "engine/ui/RectTransform.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/events/minigames/MiniGameArt.h"

namespace game {

void PopupClaimCardReward::awake() {
    Popup::awake();
    destroyOnHide = true;
    preventCaching = true;
}

void PopupClaimCardReward::setData(std::vector<std::unique_ptr<RHero>> listHero, std::function<void()> callback) {
    listHero_ = std::move(listHero);
    callback_ = std::move(callback);
    const float count = static_cast<float>(listHero_.size());
    for (std::size_t i = 0; i < listHero_.size(); ++i) {
        engine::GameObject* card = MiniGameArt::heroFigure(layout ? layout->transform() : transform(),
                                                           listHero_[i]->id(), kCardSize);
        card->rectTransform()->setAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * (kCardSize + 40), 0});
        listHeroCard_.emplace_back(card);
    }
}

void PopupClaimCardReward::onClickClaim() {
    if (claimed_ || isClosing()) return;
    claimed_ = true;
    if (buttonClaim) buttonClaim->gameObject()->setActive(false);
    GcQuorl* run = GcQuorl::instance();
    Player* player = run ? run->player() : nullptr;
    for (std::size_t i = 0; i < listHero_.size(); ++i) {
        if (engine::GameObject* card = listHeroCard_[i].get()) card->setActive(false);
        if (player) player->checkToAddToListHero(std::move(listHero_[i]), false, false);
    }
    listHero_.clear();
    Close();
}

void PopupClaimCardReward::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    std::function<void()> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

}  // namespace game
