#pragma once
// "VillageDemo" and "VillageShopDemo": the board of stage 1 with a party of three, one of them hurt, and
// coins to spend; the village opens at once, and in the second scene its mercenary camp opens on top. For
// `rollbound --scene VillageDemo` and for looking at the windows.
#include "engine/core/Behaviour.h"

namespace game {

void registerVillageDemoScenes();

class VillageDemo : public engine::Behaviour {
public:
    static constexpr int kCoins = 3000;
    static constexpr float kOpenDelay = 1.5f;
    static constexpr float kShopDelay = 0.8f;

    bool opensCamp = false;

    void start() override;

private:
    void openVillage();
};

}  // namespace game
