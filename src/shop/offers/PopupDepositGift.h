#pragma once
// The deposit-gift window: one row per tier, filled when first shown.
#include <vector>

#include "src/shop/offers/ILvDepositGift.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupDepositGift : public PopupSingleton<PopupDepositGift> {
public:
    static constexpr std::string_view kTemplateName = "PopupDepositGift";
    static constexpr const char* kTotalFormat = "depositGift.totalFormat";

    std::vector<engine::Ref<ILvDepositGift>> listILvDepositGift;
    engine::Ref<engine::Text> textTotal;

    void start() override;
    void init();
};

}  // namespace game
