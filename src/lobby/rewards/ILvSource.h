#pragma once
// One "where to get it" row of the resource source popup: a touch closes that popup, opens the place the
// row names, then asks the lobby to turn to that place's page. The lobby's page view listens to
// OnSourceGotoPage and does the turn; without a listener only the windows open.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/shop/popups/SourceGotoType.h"
#include "src/ui/popups/Popup.h"

namespace game {

// A lobby page by index: shop 0, hero 1, world 2, relic 3, dungeon 4.
struct OnSourceGotoPage {
    int page = 0;
};

class ILvSource : public engine::Behaviour {
public:
    static constexpr int kPageShop = 0;
    static constexpr int kPageWorld = 2;
    static constexpr int kPageDungeon = 4;

    engine::Ref<engine::Text> textGoto;
    SourceGotoType gotoType = SourceGotoType::None;
    engine::Ref<Popup> popup;

    void setData(SourceGotoType type, Popup* owner) {
        gotoType = type;
        popup = owner;
    }
    void onClick();
    // The page a row leads to; none for None and values outside the list.
    static std::optional<int> pageOf(SourceGotoType type);
};

}  // namespace game
