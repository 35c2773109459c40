#pragma once
// A magic card of the run's offers and rewards: face down until flipped, then its grade, icon, name, effect
// at its level and stars, and a mark when the player does not hold the card yet.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvMagicCard : public engine::Behaviour {
public:
    static constexpr float kIdleTilt = 30.0f;

    // Set by the template builder.
    std::vector<engine::Image*> listStar;
    engine::Image* cardGrade = nullptr;
    engine::Image* frame_fade = nullptr;
    engine::GameObject* groupNew = nullptr;
    ItemNode* nodeOpen = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* nameCard = nullptr;
    engine::Text* content = nullptr;

    void setData(MagicCardBuffEntry card, bool isInstantlyOpen, bool doFadeLastStar);
    void instantlyOpen(bool isOpen);
    void setActiveNode(bool isPositive) {
        if (nodeOpen) nodeOpen->setPositive(isPositive);
    }
    void open(std::function<void()> callback);
    const std::optional<MagicCardBuffEntry>& cardStar() const { return cardStar_; }

private:
    void updateUi();

    std::optional<MagicCardBuffEntry> cardStar_;
    bool doFadeLastStar_ = false;
};

}  // namespace game
