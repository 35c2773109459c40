#pragma once
// Makes its object a single object: with isPersistence set, the first one survives scene switches and
// later copies remove themselves.
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class PersistentObject : public SingletonBehaviour<PersistentObject> {};

}  // namespace game
