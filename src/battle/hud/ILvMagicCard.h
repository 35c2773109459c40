#pragma once
// A magic card as a card: its face (icon, name, effect at its star, stars) or its back, turned open by a
// short flip. A card the run player does not hold yet shows its new marker.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class ILvMagicCard : public engine::Behaviour {
public:
    static constexpr float kIdleRotation = 30;

    std::vector<engine::Ref<engine::Image>> listStar;
    engine::Ref<engine::Image> frame_fade;
    engine::Ref<engine::GameObject> groupNew;
    engine::Ref<ItemNode> nodeOpen;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameCard;
    engine::Ref<engine::Text> content;

    void setData(const MagicCardBuffEntry& cardStar, bool isInstantlyOpen, bool doFadeLastStar);
    void instantlyOpen(bool isOpen);
    void setActiveNode(bool isPositve) {
        if (ItemNode* node = nodeOpen.get()) node->setPositive(isPositve);
    }
    // Turns the face up; callback (may be empty) runs when the flash has faded.
    void open(std::function<void()> callback);
    const std::optional<MagicCardBuffEntry>& cardStar() const { return cardStar_; }

private:
    engine::Transform* nodeTransform() const { return nodeOpen ? nodeOpen->transform() : nullptr; }
    void updateUi();

    std::optional<MagicCardBuffEntry> cardStar_;
    bool doFadeLastStar_ = false;
};

}  // namespace game
