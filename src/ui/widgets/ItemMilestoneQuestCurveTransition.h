#pragma once
// The icon kind of the milestone-quest display.
#include "src/ui/widgets/ItemCurveTransition.h"

namespace game {

class ItemMilestoneQuestCurveTransition : public ItemCurveTransition {};

}  // namespace game
