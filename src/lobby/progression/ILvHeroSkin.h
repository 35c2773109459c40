#pragma once
// One skin of a hero in the skin picker: worn marker, picture, price group while locked, and a lock while the
// hero itself is not owned. A tap on an unlocked skin wears it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ILvHeroSkin : public engine::Behaviour {
public:
    static constexpr float kToastSeconds = 1.5f;
    // Every hero is seen in it until another is worn, so it is never locked.
    static constexpr int kDefaultSkin = 1;

    engine::GameObject* markerPickedUp = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* groupPrice = nullptr;
    engine::Text* textPrice = nullptr;
    engine::GameObject* markerLocked = nullptr;

    static bool isUnlocked(int heroId, int skinId);

    int heroId() const { return heroId_; }
    int skinId() const { return skinId_; }
    void setData(int heroId, int skinId);
    void updateUi();
    void onClick();

private:
    int heroId_ = 0;
    int skinId_ = 0;
};

}  // namespace game
