/*
 * Shows stamina as a text made from a pattern, and offers more of it on a tap.
 */
#pragma once
// The stamina counter: the amount and the cap; a tap opens the stamina window.
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/StaminaHelper.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

class UiResourceStamina : public UiResource<UiResourceStamina> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceStamina;
    static constexpr std::string_view kPatternKey = "resource.staminaAmount";

    std::int64_t getDisplayedAmount() const override { return StaminaHelper::stamina(); }
    void displayValue(std::int64_t value) override {
        // The amount comes in as an argument, but the cap is read at each call. The pattern gets
        // the amount first and the cap second, so a changed text entry has to suit that order.
        if (textValue) textValue->setText(CommonUtils::FormatString(engine::Texts::get(kPatternKey), value, StaminaHelper::hudLimit()));
    }
    void onClick() override {
        if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupBuyStamina();
    }
};

}  // namespace game
