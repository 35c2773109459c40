#pragma once
// The reveal of one hero card: a face-down card with an open button; opening bursts the effect and, 0.2 s of
// real time later, shows the hero's picture, its name and the OK button. The back key waits for OK.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupNewCard : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupNewCard";
    static constexpr std::string_view kTemplateName = "PopupNewCard";
    static constexpr float kRevealSeconds = 0.2f;

    engine::Ref<engine::Image> imageCard;
    engine::Ref<engine::GameObject> fxOpen;
    engine::Ref<ItemNode> nodeButtonOpen_Ok;
    engine::Ref<engine::Text> textCardName;
    const HeroAsset* heroAsset = nullptr;

    static PopupNewCard* show(const HeroAsset& hero);

    void setData(const HeroAsset& hero);
    void onClickButtonOpen();
    void onClickButtonOk() { Close(); }
    bool onBackPress() override { return false; }
};

}  // namespace game
