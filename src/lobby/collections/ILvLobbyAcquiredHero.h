#pragma once
// A hero the account has, with its picture, name and card progress bar.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/UiHeroProgression.h"

namespace game {

class ILvLobbyAcquiredHero : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::Text* textName = nullptr;
    engine::Image* imageCard = nullptr;
    UiHeroProgression* heroProgression = nullptr;
    engine::Transform* shapeContainer = nullptr;
    // A figure some caller put up; dropped when new data come.
    engine::GameObject* shownFigure = nullptr;

    int heroLevel() const { return heroLevel_; }
    const HeroAsset* heroAsset() const { return heroAsset_; }
    void setData(const HeroAsset& hero);
    void updateUi();
    void onClick();

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDataChanged e) override {
        if (heroAsset_ && e.heroAsset && e.heroAsset->id == heroAsset_->id) updateUi();
    }

private:
    const HeroAsset* heroAsset_ = nullptr;
    int heroLevel_ = 0;
};

}  // namespace game
