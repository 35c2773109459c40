/*
 * Builds a pick list from hero assets and grants the chosen one to the run's player. setData makes
 * a hero and a cell for each asset that qualifies and gives the cell its index; pick uses that
 * index to find the hero, adds it to the party and closes the window. The opener's callback waits
 * for the Closed action, so it runs after the grant, and also when the list is closed without a
 * pick.
 */
#include "src/events/shops/PopupSelectSummonMercenary.h"

#include "engine/core/GameObject.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/events/shops/ILvHeroSummon.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {

Player* runPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    GcQuorl* run = partner<GcQuorl>("PopupSelectSummonMercenary");
    return run ? run->player() : nullptr;
}

}  // namespace

PopupSelectSummonMercenary* PopupSelectSummonMercenary::show(std::vector<const HeroAsset*> listHeroAsset,
                                                             std::function<void()> callback) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupSelectSummonMercenary* popup = canvas ? canvas->showPopup<PopupSelectSummonMercenary>() : nullptr;
    if (popup) popup->setData(std::move(listHeroAsset), std::move(callback));
    return popup;
}

void PopupSelectSummonMercenary::setData(std::vector<const HeroAsset*> listHeroAsset, std::function<void()> callback_) {
    callback = std::move(callback_);
    picked_ = false;
    for (const auto& cell : cells_)
        if (cell) engine::Object::destroy(cell->gameObject());
    cells_.clear();
    listHero_.clear();
    Player* player = runPlayer();
    engine::Ref<PopupSelectSummonMercenary> self(this);
    // Goes from the back, so the last asset gets the first cell. For assets A, B, C with B held at
    // three stars, C gets index 0 and A index 1, as the skipped B adds to neither list.
    for (auto it = listHeroAsset.rbegin(); it != listHeroAsset.rend(); ++it) {
        const HeroAsset* asset = *it;
        std::shared_ptr<RHero> hero;
        if (RHero* held = player ? player->getHero(asset->id) : nullptr) {
            if (held->star > 2) continue;
            hero = held->shared_from_this();
        } else {
            hero = std::make_shared<RHero>();
            hero->setData(player, asset, 1);
        }
        ILvHeroSummon* cell = iLvHeroSummon.instantiate(container.get());
        // Both lists grow together, even when no cell was made, so an index means the same hero in
        // each.
        listHero_.push_back(hero);
        cells_.emplace_back(cell);
        if (!cell) continue;
        cell->transform()->setLocalScale({1, 1, 1});
        const std::size_t index = cells_.size() - 1;
        cell->setData(hero, [self, index] {
            if (PopupSelectSummonMercenary* popup = self.get()) popup->pick(index);
        });
    }
}

void PopupSelectSummonMercenary::pick(std::size_t index) {
    if (picked_ || index >= listHero_.size()) return;
    picked_ = true;
    if (Player* player = runPlayer()) {
        // The diamonds are spent: the pick joins the party like any other hero grant, a held one a star up.
        const std::shared_ptr<RHero>& chosen = listHero_[index];
        // Looked up again at the tap, so the star comes from the party as it is now: a hero held
        // at 2 is passed on as a new one at 3.
        RHero* held = player->getHero(chosen->id());
        player->checkToAddToListHero(held ? std::make_shared<RHero>(held->heroAsset, held->star + 1) : chosen, false, false);
    }
    Close();
}

void PopupSelectSummonMercenary::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !callback) return;
    // Taken out before the call, so a repeated Closed action finds no callback.
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

PopupSelectSummonMercenary* CanvasGlobal::showPopupSelectSummonMercenary(std::vector<const HeroAsset*> listHeroAsset,
                                                                         std::function<void()> action) {
    return PopupSelectSummonMercenary::show(std::move(listHeroAsset), std::move(action));
}

}  // namespace game
