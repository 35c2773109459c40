#pragma once
// The travel map: the 20 stages in order, each map's stages under a header with the country's name; the
// n-th card made goes under the n-th holder. Built once a window, from the progress of that moment. A stage
// card that carries a stage node shows that stage's progression chest too.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/lobby/stages/ILvTravel.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupTravel : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupTravel";
    static constexpr std::string_view kTemplateName = "PopupTravel";
    static constexpr std::string_view kItemTemplate = "templates/lobby/TravelItem";

    std::vector<engine::Ref<engine::Transform>> listItemHolder;
    std::vector<engine::Ref<ILvTravel>> listItem;

    static PopupTravel* show();

    void start() override { buildList(); }
    void buildList();

private:
    ILvTravel* createItem();
};

}  // namespace game
