#pragma once
// The graves of the heroes that fell in a won battle: each can be revived for run diamonds while they last.
#include <memory>
#include <vector>

#include "src/board/player/RHero.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/claims/ILvReviveHero.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupMecenaryRevival : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupMecenaryRevival";
    static constexpr std::string_view kTemplateName = "PopupMecenaryRevival";

    // Set by the template builder.
    engine::Transform* layoutSpawn = nullptr;
    ComponentTemplate<ILvReviveHero> iLvReviveHero;

    void setData(std::vector<std::shared_ptr<RHero>> listHero);
    const std::vector<ILvReviveHero*>& rows() const { return rows_; }

private:
    std::vector<ILvReviveHero*> rows_;
};

}  // namespace game
