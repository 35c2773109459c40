#pragma once
// A slot holding one magic card: its icon in its grade's frame and a star per level, the newest star fading
// in when asked. A tap on a filled slot opens the card's information.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "src/core/events/MagicCardBuffEntry.h"

namespace game {

class ILvMagicCardInventory : public engine::Behaviour {
public:
    static constexpr float kStarFadeDelay = 0.2f;
    static constexpr float kStarFadeSeconds = 1.0f;

    // Set by the template builder.
    std::vector<engine::Image*> listStar;
    engine::Image* icon = nullptr;
    engine::Image* frameBg = nullptr;
    engine::GameObject* markerLock = nullptr;
    engine::GameObject* container = nullptr;
    bool showMagicCardInfo = true;

    void setData(std::optional<MagicCardBuffEntry> cardStarHolder, bool isDoFadeLastStar);
    void updateUi();
    // Forgets the card; the look stays until the next setData.
    void setCardStarHolder() { cardStarHolder_.reset(); }
    bool isEmpty() const { return !cardStarHolder_; }
    ILvMagicCardInventory* setActiveContainer(bool active);
    void onClick();
    // The dungeon's variant of the information.
    void onClickInDungeon();
    const std::optional<MagicCardBuffEntry>& cardStarHolder() const { return cardStarHolder_; }
    bool holds(const MagicCardAsset* asset) const { return cardStarHolder_ && cardStarHolder_->magicCardAsset == asset; }

private:
    std::optional<MagicCardBuffEntry> cardStarHolder_;
    bool isDoFadeLastStar_ = false;
};

}  // namespace game
