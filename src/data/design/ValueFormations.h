#pragma once
// Description texts of design data: a composite format text ({0}, {1} ...) and the numbers that fill it.
// The records live with the number formats they fill; design data holds them as plain fields.
#include "src/data/format/StringFormation.h"
#include "src/data/format/StringFormationLong.h"
#include "src/data/format/StringValueIncrement.h"
#include "src/data/format/ValueFormation.h"
#include "src/data/format/ValueFormationLong.h"
#include "src/data/format/ValueIncrement.h"
