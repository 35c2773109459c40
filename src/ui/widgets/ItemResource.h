#pragma once
// A reward or resource icon with an amount and a description that grows in when it is tapped.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/RewardRecords.h"
#include "src/ui/widgets/ItemText.h"

namespace game {

class ItemResource : public engine::Behaviour {
public:
    static constexpr float kDescriptionSeconds = 0.3f;

    engine::Image* primaryIcon = nullptr;
    engine::Text* textAmount = nullptr;
    bool willShowDescription = true;
    ItemText* groupDescription = nullptr;
    bool alwaysAlignCenter = true;
    engine::CanvasGroup* canvasGroup = nullptr;

    virtual void onClick();
    virtual void activateFrame(bool /*isActive*/) {}
    virtual void setData(const PackageItem& packageItem);

    // An amount of 1 or less leaves the label as it is.
    void setAmount(int amount, std::string_view prefix);
    void hideTextAmount();
    bool interactable() const { return canvasGroup && canvasGroup->blocksRaycasts(); }
    void setInteractable(bool value) {
        if (canvasGroup) canvasGroup->setBlocksRaycasts(value);
    }
};

}  // namespace game
