#pragma once
// The lobby's pictures by element, profession and grade, as paths of the art table.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/data/design/UnitEnums.h"

namespace game {

class LobbySprites {
public:
    LobbySprites() = delete;

    static std::string elemental(Elemental elemental);
    static std::string profession(Profession profession);
    static std::string heroCardGrade(Grade grade);
    static std::string ribbonGrade(Grade grade);
    static std::string pedestalGrade(Grade grade);
    // The grade's gem, which names a hero's grade on its own (the card frame is only an outline).
    static std::string stoneGrade(Grade grade);
    static std::string enhancementStone(Profession profession);
    static std::string advancementStone();
    // Null for an empty path; the art table resolves the rest.
    static std::shared_ptr<engine::Sprite> load(const std::string& path);
};

}  // namespace game
