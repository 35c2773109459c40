#include "src/core/components/MinMax.h"

#include "engine/core/Random.h"

namespace game {

float MinMax::random() const { return engine::Random::range(min, max); }

}  // namespace game
