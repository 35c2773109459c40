#pragma once
// The reward-list window stands with the result windows now; this path stays only while the global
// canvas's window list still names it, and goes with that include.
#include "src/events/results/PopupListPackageReward.h"
