#pragma once
// What a magic card does in the run: the card itself, the element its effect asks for, and the party heroes
// it affects with their health. Each opening builds its content afresh; the back key leaves it open.
#include <optional>

#include "engine/ui/Image.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/claims/ILvHealthHero.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupMagicCardInfo : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMagicCardInfo";
    static constexpr std::string_view kTemplateName = "PopupMagicCardInfo";
    static constexpr float kCardScale = 1.2f;

    // Set by the template builder.
    engine::Transform* layoutMagicCard = nullptr;
    engine::Transform* layoutTarget = nullptr;
    engine::GameObject* textNoCondition = nullptr;
    engine::GameObject* textNoTarget = nullptr;
    engine::GameObject* condition = nullptr;
    engine::Image* iconCondition = nullptr;
    ComponentTemplate<ILvHealthHero> heroRow;

    void setData(MagicCardBuffEntry cardStarHolder);
    bool hasCondition() const;
    int targetCount() const { return targets_; }

    bool onBackPress() override { return false; }

protected:
    virtual void initCondition();
    virtual void initMagicCard();
    virtual void initTarget();

    std::optional<MagicCardBuffEntry> cardStarHolder_;
    int targets_ = 0;
};

// The same information in a dungeon: the card as it is, and every member of the expedition team, those the
// card does not affect marked.
class PopupMagicCardInfoDungeon : public PopupMagicCardInfo {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMagicCardInfoDungeon";
    static constexpr std::string_view kTemplateName = "PopupMagicCardInfoDungeon";

    bool onBackPress() override { return false; }
    // Members the card does not affect.
    int notAffectedCount() const { return notAffected_; }

protected:
    void initMagicCard() override;
    void initTarget() override;

private:
    int notAffected_ = 0;
};

}  // namespace game
