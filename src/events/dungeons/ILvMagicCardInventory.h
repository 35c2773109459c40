#pragma once
// A slot holding one magic card: its icon, a frame by grade and a star per level, the newest star fading in
// when asked. Emptying the slot forgets the card and leaves the pictures as they were until it is refilled.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/core/events/MagicCardBuffEntry.h"

namespace game {

class ILvMagicCardInventory : public engine::Behaviour {
public:
    static constexpr float kStarFadeDelay = 0.2f;
    static constexpr float kStarFadeSeconds = 1.0f;

    std::vector<engine::Ref<engine::Image>> listStar;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> frameBg;
    engine::Ref<engine::GameObject> markerLock;
    engine::Ref<engine::GameObject> container;
    bool showMagicCardInfo = true;

    void setData(const MagicCardBuffEntry& cardStarHolder, bool isDoFadeLastStar);
    void updateUi();
    void setCardStarHolder() { cardStarHolder_.reset(); }
    bool isEmpty() const { return !cardStarHolder_.has_value(); }
    ILvMagicCardInventory& setActiveContainer(bool active) {
        if (container) container->setActive(active);
        return *this;
    }
    const std::optional<MagicCardBuffEntry>& cardStarHolder() const { return cardStarHolder_; }
    bool holds(const MagicCardAsset* asset) const { return cardStarHolder_ && cardStarHolder_->magicCardAsset == asset; }

private:
    std::optional<MagicCardBuffEntry> cardStarHolder_;
    bool isDoFadeLastStar_ = false;
};

}  // namespace game
