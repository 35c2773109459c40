#pragma once
// The base of every lobby hero entry: a frame, a level marker and a badge lit while the hero is owned, below
// the top level and has the cards for the next one (gold is not asked here). Entries refresh when enabled and
// on a data change of their own hero; a tap opens the hero information.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/widgets/IMarkerManager.h"

namespace game {

class ILvLobbyHeroBase : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::Image* frame = nullptr;
    engine::GameObject* markerAlarm = nullptr;
    int heroLevel = 0;
    bool isOwned = false;
    IMarkerManager* markerManager = nullptr;

    static bool hasBadge(const HeroAsset& hero);

    const HeroAsset* heroAsset() const { return heroAsset_; }
    void OnEvent(OnHeroDataChanged e) override {
        if (heroAsset_ && e.heroAsset && e.heroAsset->id == heroAsset_->id) updateUi();
    }
    void onDisable() override;
    virtual void onClick();
    virtual void setData(const HeroAsset& hero);
    void onEnable() override;
    virtual void updateUi();

private:
    const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
