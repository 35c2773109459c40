#pragma once
// One object pool per tile event, made on first use, so that setting up a round reuses the event objects of
// earlier rounds.
#include <map>

#include "engine/core/Ref.h"
#include "src/core/events/TileEvent.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class Tile;

class EventsPool : public SingletonBehaviour<EventsPool> {
public:
    std::map<TileEvent, engine::Ref<ObjectPooler>> poolers;

    // An event object for the tile's event, shown, placed at and parented to its event container; null
    // when the event has no stored object.
    engine::GameObject* pull(Tile* tile);
    void push(TileEvent tileEvent, engine::GameObject* obj);
    // Null when the event has no stored object.
    ObjectPooler* getPooler(TileEvent tileEvent);
};

}  // namespace game
