#pragma once
// The mine grid prototype. It has no rules yet and nothing opens it: when its object wakes it numbers its
// cells and draws COUNT_TREASURE shapes and places, which nothing uses so far.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/minigames/CellMatrixRow.h"
#include "src/events/minigames/MineShapeType.h"
#include "src/ui/popups/Popup.h"

namespace game {

class Player;

class PopupMine : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMine";
    static constexpr std::string_view kTemplateName = "PopupMine";
    static constexpr int COUNT_TREASURE = 5;

    struct Draw {
        MineShapeType shape;
        int row, col;
    };

    int rowCell = 0;
    int colCell = 0;
    std::vector<CellMatrixRow> listRow;
    engine::Ref<engine::GameObject> spawn;

    void awake() override;
    Player* player() const { return nullptr; }
    const std::vector<Draw>& draws() const { return draws_; }

private:
    std::vector<Draw> draws_;
};

}  // namespace game
