#pragma once
// A hero still to be had: its picture in grey, its grade and name.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"

namespace game {

class ILvLobbyAcquirableHero : public engine::Behaviour {
public:
    engine::Text* textGrade = nullptr;
    engine::Text* textName = nullptr;
    engine::Image* imageCard = nullptr;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    void setData(const HeroAsset& hero);
    void onClick();

private:
    const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
