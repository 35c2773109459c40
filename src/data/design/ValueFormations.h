#pragma once
// Description texts of design data: a composite format text ({0}, {1} ...) and the numbers that fill it.
// The records live with the widget kit, which formats them; design data holds them as plain fields.
#include "src/ui/widgets/StringFormation.h"
#include "src/ui/widgets/StringFormationLong.h"
#include "src/ui/widgets/StringValueIncrement.h"
#include "src/ui/widgets/ValueFormation.h"
#include "src/ui/widgets/ValueFormationLong.h"
#include "src/ui/widgets/ValueIncrement.h"
