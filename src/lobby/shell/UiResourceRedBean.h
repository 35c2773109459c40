#pragma once
// The lobby's counter of red beans.
#include "src/ui/resources/UiResource.h"
#include "src/data/resources/RedBeanResource.h"

namespace game {

class UiResourceRedBean : public UiResource<UiResourceRedBean> {
public:
    static constexpr CounterWidget kCounterWidget = CounterWidget::UiResourceRedBean;
    std::int64_t getDisplayedAmount() const override { return RedBeanResource::value(); }
};

}  // namespace game
