#pragma once
// The board's tile information: the event's picture, name and description, open while the finger is down.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"

namespace game {

class Tile;

class PopupTileInfo : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupTileInfo";
    static constexpr std::string_view kTemplateName = "PopupTileInfo";

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDesc;
    // Shows the event's picture.
    engine::Ref<engine::Image> container;

    void setData(const Tile* tile);
    // Its own release closes it, never the back key.
    bool onBackPress() override { return false; }
};

}  // namespace game
