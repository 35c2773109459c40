#pragma once
// One element's row of the synergy information: its icon and name, what each tier gives, and whether the
// party has reached a tier. Light and Shadow have a single tier of one hero.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class ItemNode;
class Player;
struct BuffFormation;

class ILvInformationBuff : public engine::Behaviour {
public:
    Elemental elemental = Elemental::None;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> iconText;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> x2Text;
    engine::Ref<engine::Text> x4Text;
    engine::Ref<engine::GameObject> active;
    engine::Ref<ItemNode> itemBg;
    engine::Ref<ItemNode> itemFrame;

    // Fills the row from the player's party.
    void setData(const Player* player);
    bool isActive() const { return isActive_; }
    int threshold() const { return threshold_; }

private:
    void setIsActive(bool value);
    void updateTier(engine::Text* text, int tier);
    static std::string buildBuffLine(const BuffFormation& entry, bool isCurrent);

    bool isActive_ = false;
    int threshold_ = 0;
};

}  // namespace game
