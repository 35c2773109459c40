#pragma once
// The lobby's shared pictures: the advancement stone, an enhancement stone per profession and the frames,
// pedestals and backs by grade, and the attendance events of the design data, set once with the lobby.
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class LobbyResourceHolder : public SingletonBehaviour<LobbyResourceHolder> {
public:
    using SpriteRef = std::shared_ptr<engine::Sprite>;

    SpriteRef iconEquipmentAdvancementStone;
    std::vector<const EventAttendanceAsset*> listEventAttendanceAsset;
    std::map<Profession, SpriteRef> mapIconEquipmentEnhancementStone;
    std::map<Grade, SpriteRef> mapGradeFrameItemPack;
    std::map<Grade, SpriteRef> mapSpritePedestalGrade;
    std::map<Grade, SpriteRef> mapSpriteBgGrade;

    // Fills every field from the art table and the design data, as the lobby scene sets them.
    void load();
};

}  // namespace game
