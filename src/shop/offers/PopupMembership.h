#pragma once
// The memberships window: one row per membership, laid out by its template.
#include <vector>

#include "src/shop/offers/ILvMembership.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupMembership : public PopupSingleton<PopupMembership> {
public:
    static constexpr std::string_view kTemplateName = "PopupMembership";

    std::vector<engine::Ref<ILvMembership>> rows;
};

}  // namespace game
